// The synchronous call over the web channel, without the engine: the script's side is
// played by handlers of the request signal that answer later, out of order, wrongly or
// never.
#include "surface_bridge.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>

namespace {

// Builds the success reply that the bridge expects from the script side. It is a JSON object with
// ok set to true and the given value, turned into text so a handler can pass it straight to reply.
QString answer(const QJsonValue &value)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("value"), value}}).toJson());
}

// Reads the fn member from a request's JSON text. The nested-call test uses it to tell the outer
// request from the inner one. Text that is not an object, or an object without fn, gives an empty
// string.
QString functionOf(const QString &requestJson)
{
    return QJsonDocument::fromJson(requestJson.toUtf8()).object().value(QLatin1String("fn")).toString();
}

} // namespace

class TestSurfaceBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A bridge that was never marked connected must return undefined at once and never emit
    // request, so no handler is even asked.
    void notConnectedFailsAtOnce()
    {
        SurfaceBridge bridge;
        int requests = 0;
        connect(&bridge, &SurfaceBridge::request, this, [&] { ++requests; });
        QVERIFY(bridge.call(QStringLiteral("f"), {}, 5000).isUndefined());
        QCOMPARE(requests, 0);
    }

    // Each row pairs a raw reply text with the value that call should return for it. A reply with
    // ok true yields its value member, JSON null included. A reply with ok false, or text that
    // does not parse, yields undefined.
    void answers_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("text") << answer(QStringLiteral("نص")) << QJsonValue(QStringLiteral("نص"));
        QTest::newRow("number") << answer(7) << QJsonValue(7);
        QTest::newRow("null") << answer(QJsonValue::Null) << QJsonValue(QJsonValue::Null);
        QTest::newRow("script error") << QStringLiteral("{\"ok\":false,\"error\":\"TypeError\"}")
                                      << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("not JSON") << QStringLiteral("{oops") << QJsonValue(QJsonValue::Undefined);
    }
    void answers()
    {
        QFETCH(QString, reply);
        QFETCH(QJsonValue, expected);
        SurfaceBridge bridge;
        bridge.setConnected(true);
        connect(&bridge, &SurfaceBridge::request, this, [&](int id, const QString &) {
            // The reply comes 10 ms later from the event loop, so call has to keep processing
            // events while it waits. The timer's context is the bridge, so Qt drops the slot if
            // the bridge is destroyed first.
            QTimer::singleShot(10, &bridge, [&bridge, id, reply] { bridge.reply(id, reply); });
        });
        // The arguments 1 and "a" go into the request, but the handler ignores them; only the
        // reply text decides the result.
        QCOMPARE(bridge.call(QStringLiteral("f"), {1, QStringLiteral("a")}, 5000), expected);
    }

    void timeOutThenLateAnswerIgnored()
    {
        SurfaceBridge bridge;
        bridge.setConnected(true);
        int lastId = 0;
        // This handler only records the id and never answers, so the 50 ms call can end only by
        // its timeout.
        connect(&bridge, &SurfaceBridge::request, this, [&](int id, const QString &) { lastId = id; });
        QVERIFY(bridge.call(QStringLiteral("f"), {}, 50).isUndefined());
        bridge.reply(lastId, answer(1)); // arrives too late: no effect, no crash
        // The next call gets its own answer, not the stale one.
        disconnect(&bridge, &SurfaceBridge::request, this, nullptr);
        connect(&bridge, &SurfaceBridge::request, this, [&](int id, const QString &) {
            // Even with a zero delay, the reply is deferred until call is already waiting in the
            // event loop.
            QTimer::singleShot(0, &bridge, [&bridge, id] { bridge.reply(id, answer(2)); });
        });
        // Getting 2 and not the late 1 shows that the second call had its own id and the stale
        // reply was not kept for it.
        QCOMPARE(bridge.call(QStringLiteral("f"), {}, 5000), QJsonValue(2));
    }

    // Timeline: the outer request goes out; at 0 ms a timer slot starts the inner call inside the
    // outer wait; at 5 ms the outer reply arrives while the inner call still waits; at 30 ms the
    // inner reply arrives. The outer call cannot return before that slot returns, so both results
    // are checked afterwards.
    void nestedCallsGetTheirOwnAnswers()
    {
        SurfaceBridge bridge;
        bridge.setConnected(true);
        // Written by the inner call's timer slot. It stays undefined if that slot has not run by
        // the time the outer call returns.
        QJsonValue inner;
        connect(&bridge, &SurfaceBridge::request, this, [&](int id, const QString &request) {
            if (functionOf(request) == QLatin1String("outer")) {
                // While the outer call waits, an event handler makes a call of its own, and
                // the outer answer arrives before the inner one.
                QTimer::singleShot(0, &bridge, [&] { inner = bridge.call(QStringLiteral("inner"), {}, 5000); });
                // The outer reply is due at 5 ms, before the inner reply at 30 ms, so it lands
                // while the inner call is the one waiting.
                QTimer::singleShot(5, &bridge, [&bridge, id] { bridge.reply(id, answer(QStringLiteral("outer"))); });
            } else {
                // Any other fn, which here can only be the inner call.
                QTimer::singleShot(30, &bridge, [&bridge, id] { bridge.reply(id, answer(QStringLiteral("inner"))); });
            }
        });
        QCOMPARE(bridge.call(QStringLiteral("outer"), {}, 5000), QJsonValue(QStringLiteral("outer")));
        QCOMPARE(inner, QJsonValue(QStringLiteral("inner")));
    }

    // The handler never replies but drops the connection after 10 ms. The call must then end with
    // undefined instead of waiting out its 60 s limit.
    void disconnectEndsWaitingCalls()
    {
        SurfaceBridge bridge;
        bridge.setConnected(true);
        connect(&bridge, &SurfaceBridge::request, this, [&] {
            QTimer::singleShot(10, &bridge, [&bridge] { bridge.setConnected(false); });
        });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(bridge.call(QStringLiteral("f"), {}, 60000).isUndefined());
        // Half the limit leaves a wide margin: passing shows the call ended on the disconnect, not
        // on its timeout.
        QVERIFY(clock.elapsed() < 30000);
    }

    // post turns a name and JSON text into the event signal. The signal is emitted before post
    // returns, because seen is checked right after. Payload text that is not a JSON object arrives
    // as an empty object, and the event is still delivered.
    void eventsCarryTheirPayload()
    {
        SurfaceBridge bridge;
        QList<QPair<QString, QJsonObject>> seen;
        connect(&bridge, &SurfaceBridge::event, this,
                [&](const QString &name, const QJsonObject &payload) { seen.append({name, payload}); });
        bridge.post(QStringLiteral("click"), QStringLiteral("{\"x\":3}"));
        bridge.post(QStringLiteral("display"), QStringLiteral("not json"));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0).second.value(QLatin1String("x")).toInt(), 3);
        QVERIFY(seen.at(1).second.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSurfaceBridge)
#include "test_dhtmledit_bridge.moc"
