// Typing into the design view with spell checking on, against the same typing with it off
// (the baseline), on an Arabic page with English terms and misspelt words: the engine
// checks as the user types, and that must not hold the typing back.
#include "dhtmledit.h"
#include "spelling.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

DHTMLEdit *surface = nullptr;

QString benchPage()
{
    const QStringList words{QStringLiteral("مرحبا"), QStringLiteral("بالعالم"), QStringLiteral("مرحبعا"),
                            QStringLiteral("الكتاب"), QStringLiteral("web"), QStringLiteral("wrld"),
                            QStringLiteral("المدرسة"), QStringLiteral("الصفحة")};
    QString body;
    for (int p = 0; p < 200; ++p) {
        body += QStringLiteral("<p>");
        for (int w = 0; w < 40; ++w)
            body += words.at((p * 7 + w * 3) % words.size()) + QLatin1Char(' ');
        body += QStringLiteral("</p>");
    }
    return QStringLiteral("<html dir=\"rtl\"><head><title>t</title></head><body>") + body
        + QStringLiteral("</body></html>");
}

// A sentence of Arabic words with a misspelt one, typed key by key at the end of the page,
// then one question to the page, which the engine answers after the keys.
void typing(benchmark::State &state, bool spellCheck)
{
    quorvel::spelling::setEnabled(spellCheck);
    if (!surface->setDocumentHTML(benchPage())) {
        state.SkipWithError("the page did not load");
        return;
    }
    surface->SetFocus();
    QWidget *input = surface->focusProxy()->focusProxy();
    const QString sentence = QStringLiteral(" كتب الطالب درسا جديدا مرحبعا");
    surface->ExecCommand(QStringLiteral("SELECTALL"));
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(input, &end);
    for (auto _ : state) {
        for (const QChar c : sentence) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(input, &press);
            QApplication::sendEvent(input, &release);
        }
        benchmark::DoNotOptimize(surface->selectionType());
    }
    state.SetItemsProcessed(state.iterations() * sentence.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    DHTMLEdit view;
    view.resize(1000, 700);
    view.show();
    surface = &view;
    benchmark::RegisterBenchmark("typing/spellcheck_off_baseline", typing, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("typing/spellcheck_on", typing, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("typing/spellcheck_off_again", typing, false)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
