/*
 * Carries synchronous calls from C++ into the editor script and its events back. call() gives each
 * request a fresh id, stores a Pending record that lives on the caller's stack under that id,
 * emits request, then waits in a local event loop. The loop ends when reply() fills that record,
 * when the time-out fires, or when setConnected(false) quits every waiting loop. Because each
 * nested call has its own record, loop and id, it waits only for its own answer. post() turns
 * script events into the event signal.
 */
#include "surface_bridge.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

SurfaceBridge::SurfaceBridge(QObject *parent)
    : QObject(parent)
{
}

SurfaceBridge::~SurfaceBridge()
{
    // Calls still waiting (only possible when the surface is destroyed from inside an
    // event handler) end with no value.
    setConnected(false);
}

void SurfaceBridge::setConnected(bool on)
{
    // Quitting every waiting loop makes each call() return at once; with answered still false,
    // each one yields Undefined.
    m_connected = on;
    if (!on) {
        for (Pending *p : std::as_const(m_pending))
            if (p->loop)
                p->loop->quit();
    }
}

QJsonValue SurfaceBridge::call(const QString &function, const QJsonArray &args, int timeoutMs)
{
    if (!m_connected)
        return QJsonValue(QJsonValue::Undefined);
    ++m_calls;
    // Ids start at 1 and only grow, so a late reply to a timed-out id finds no record.
    const int id = m_nextId++;
    Pending pending;
    QEventLoop loop;
    pending.loop = &loop;
    m_pending.insert(id, &pending);

    QJsonObject requestObject{{QStringLiteral("fn"), function}, {QStringLiteral("args"), args}};
    const QString text = QString::fromUtf8(QJsonDocument(requestObject).toJson(QJsonDocument::Compact));
    Q_EMIT request(id, text);

    // The script may already have answered during the emit, through a direct connection; then
    // there is nothing to wait for.
    if (!pending.answered) {
        // Detects deletion of the bridge while the nested loop runs; after that, m_pending must
        // not be touched.
        QPointer<SurfaceBridge> alive(this);
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        // User input is held back while a call waits, but other events, including the reply, still
        // run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!alive)
            return QJsonValue(QJsonValue::Undefined); // destroyed by a handler meanwhile
    }
    // The record goes out of scope with this call, so it is removed first; a reply that arrives
    // afterward then finds nothing.
    m_pending.remove(id);
    if (!pending.answered)
        qWarning("editor script: no answer to %s", qPrintable(function));
    return pending.answered ? pending.value : QJsonValue(QJsonValue::Undefined);
}

void SurfaceBridge::post(const QString &name, const QString &payloadJson)
{
    // Text that is not a JSON object gives an empty payload.
    const QJsonObject payload = QJsonDocument::fromJson(payloadJson.toUtf8()).object();
    Q_EMIT event(name, payload);
}

void SurfaceBridge::reply(int id, const QString &answerJson)
{
    Pending *p = m_pending.value(id);
    if (!p)
        return; // timed out meanwhile
    const QJsonObject answer = QJsonDocument::fromJson(answerJson.toUtf8()).object();
    // A missing or false "ok" counts as an error.
    if (answer.value(QStringLiteral("ok")).toBool()) {
        p->value = answer.value(QStringLiteral("value"));
    } else {
        qWarning("editor script: %s", qPrintable(answer.value(QStringLiteral("error")).toString()));
        p->value = QJsonValue(QJsonValue::Undefined);
    }
    p->answered = true;
    if (p->loop)
        p->loop->quit();
}

#include "moc_surface_bridge.cpp"
