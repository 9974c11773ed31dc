#pragma once

#include "offlinepolicy.h"

#include <QWebEngineUrlRequestInterceptor>

class QObject;
class QWebEngineProfile;

namespace quorvel {

// Blocks every request the policy does not allow (http, https, ftp, ws, ...).
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    OfflineInterceptor(OfflinePolicy policy, QObject *parent);
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    OfflinePolicy m_policy;
};

// A private, in-memory profile (nothing written to disk) with the policy's interceptor and
// settings. The caller owns it and must delete every page that uses it first.
QWebEngineProfile *createOfflineProfile(const OfflinePolicy &policy, QObject *parent);

// Adds the Chromium switches for the network paths a request interceptor does not see:
// WebRTC's UDP, and its TCP to TURN servers, which go to a proxy that cannot be reached.
// Call before QApplication exists.
void prepareOfflineWebEngine();

} // namespace quorvel
