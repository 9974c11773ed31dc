/*
 * Page setup, printing and preview all use one high-resolution QPrinter, so the margins and layout
 * chosen in one dialog carry into the next. Printing and preview both go through render. It starts
 * the view's asynchronous print and waits in a local event loop until printFinished arrives or a
 * timeout runs out.
 */
#include "previewprinting.h"

#include <QEventLoop>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineView>

namespace quorvel::shell {

namespace {

// How long render waits for printFinished; after that it returns false.
constexpr int kPrintTimeoutMs = 60000;

} // namespace

PreviewPrinting::PreviewPrinting(QWidget *parent)
    : QObject(parent), m_parent(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The printer's default margins are zero; a page printed like that loses its edges.
    m_printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

PreviewPrinting::~PreviewPrinting() = default;

void PreviewPrinting::pageSetup()
{
    QPageSetupDialog dialog(m_printer.get(), m_parent);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.exec();
}

bool PreviewPrinting::render(QWebEngineView *view, QPrinter *printer)
{
    // The nested loop handles events, so the view may be deleted while it waits; the guard tells
    // whether the connection is still there to disconnect.
    QPointer<QWebEngineView> guard(view);
    bool success = false;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto finished = connect(view, &QWebEngineView::printFinished, &loop, [&](bool ok) {
        success = ok;
        loop.quit();
    });
    view->print(printer);
    timeout.start(kPrintTimeoutMs);
    // When the timeout ends the loop, success stays false.
    loop.exec();
    if (guard)
        disconnect(finished);
    return success;
}

void PreviewPrinting::print(QWebEngineView *view)
{
    if (!view)
        return;
    QPrintDialog dialog(m_printer.get(), m_parent);
    dialog.setLayoutDirection(Qt::RightToLeft);
    if (dialog.exec() != QDialog::Accepted)
        return;
    render(view, m_printer.get());
}

void PreviewPrinting::preview(QWebEngineView *view)
{
    if (!view)
        return;
    QPrintPreviewDialog dialog(m_printer.get(), m_parent);
    dialog.setLayoutDirection(Qt::RightToLeft);
    QPointer<QWebEngineView> guard(view);
    // The preview dialog can ask to paint more than once, and each request renders again; once the
    // view is gone, nothing is painted.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, guard](QPrinter *printer) {
        if (guard)
            render(guard, printer);
    });
    dialog.exec();
}

} // namespace quorvel::shell
