#pragma once

#include <QObject>

#include <memory>

class QPrinter;
class QWebEngineView;
class QWidget;

namespace quorvel::shell {

// Page setup, printing and print preview of the page shown in a preview. The page layout
// chosen in page setup is kept for the printing that follows.
class PreviewPrinting : public QObject
{
    Q_OBJECT

public:
    explicit PreviewPrinting(QWidget *parent);
    ~PreviewPrinting() override;

    void pageSetup();
    void print(QWebEngineView *view);
    void preview(QWebEngineView *view);
    QPrinter *printer() const { return m_printer.get(); }

private:
    bool render(QWebEngineView *view, QPrinter *printer);

    QWidget *m_parent;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace quorvel::shell
