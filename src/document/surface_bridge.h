#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

class QEventLoop;

// The one object the editor script sees through the web channel (as "surface"). Calls
// into the script go out as the request signal with a JSON text; the script answers with
// reply() and reports events with post(). Values cross only as JSON text.
//
// call() is synchronous for the caller: it waits in a local event loop with a time-out
// and owns its result. Calls may nest (an event handler run while waiting may call
// again); each waits for its own answer.
class SurfaceBridge : public QObject
{
    Q_OBJECT

public:
    explicit SurfaceBridge(QObject *parent = nullptr);
    ~SurfaceBridge() override;

    // Whether the script of the current document has connected.
    bool isConnected() const { return m_connected; }
    void setConnected(bool on);

    // Calls qv.api[function](...args). Undefined when not connected, on a script error
    // (written to the debug log) or after the time-out.
    QJsonValue call(const QString &function, const QJsonArray &args, int timeoutMs);
    // How many calls went out so far: each is a round trip that holds the caller up.
    int callCount() const { return m_calls; }

    // From the script.
    Q_INVOKABLE void post(const QString &name, const QString &payloadJson);
    Q_INVOKABLE void reply(int id, const QString &answerJson);

Q_SIGNALS:
    void request(int id, const QString &requestJson);
    void event(const QString &name, const QJsonObject &payload);

private:
    struct Pending {
        QEventLoop *loop = nullptr;
        bool answered = false;
        QJsonValue value;
    };
    bool m_connected = false;
    int m_nextId = 1;
    int m_calls = 0;
    QHash<int, Pending *> m_pending;
};
