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

// Adds the Chromium switch that keeps WebRTC from sending UDP outside a proxy (the one
// network path a request interceptor does not see). Call before QApplication exists.
void prepareOfflineWebEngine();

} // namespace quorvel
