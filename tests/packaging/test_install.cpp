// Installs the build into a temporary prefix, as a user or a package would, and checks
// what lands where, that the installed program finds its library and data there, and that
// the desktop files pass their validators.
#include <paths.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one child process: exitCode stays -1 when the process timed out or did not exit
// normally, and output holds stdout and stderr merged in the order written.
struct Run
{
    int exitCode = -1;
    QByteArray output;
};

// Runs a program to completion and waits up to timeoutMs (two minutes by default). On timeout it
// kills the process, prefixes the output with "timed out: " and keeps exitCode at -1, so callers
// checking for 0 fail with the captured text as the message.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Dropped so a build-tree library path cannot mask a broken run path or layout in the
    // installed files.
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeoutMs)) {
        // Waiting after kill lets the killed process finish before its remaining output is read.
        process.kill();
        process.waitForFinished();
        result.output = "timed out: " + process.readAll();
        return result;
    }
    result.output = process.readAll();
    // A crash reports -1 even if the exit code Qt holds happens to be 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private:
    // Every installed file and the test homes live under this temporary directory, which
    // QTemporaryDir removes when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_prefix;

    // Joins a prefix-relative path such as the INSTALL_* strings onto the temporary prefix.
    QString installed(const QString &relative) const { return m_prefix + QLatin1Char('/') + relative; }
    QString desktopEntry() const
    {
        return installed(QStringLiteral(INSTALL_DATADIR "/applications/quorvel.desktop"));
    }
    QString metainfo() const
    {
        return installed(QStringLiteral(INSTALL_DATADIR "/metainfo/" QUORVEL_APP_ID ".metainfo.xml"));
    }

private Q_SLOTS:
    // Runs once before every test: installs the build tree into <tmp>/prefix with cmake --install.
    // A failure here aborts the whole test case and shows cmake's output.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_prefix = m_dir.filePath(QStringLiteral("prefix"));
        const Run install = run(QStringLiteral(QUORVEL_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(QUORVEL_BUILD_DIR),
                                 QStringLiteral("--prefix"), m_prefix});
        QVERIFY2(install.exitCode == 0, install.output.constData());
    }

    // One row per path that must exist under the prefix after installation.
    void filesInPlace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << QStringLiteral(INSTALL_BINDIR "/quorvel");
        QTest::newRow("library") << QStringLiteral(INSTALL_LIBDIR "/libtinzel.so.1");
        QTest::newRow("library link") << QStringLiteral(INSTALL_LIBDIR "/libtinzel.so");
        QTest::newRow("header") << QStringLiteral(INSTALL_INCLUDEDIR "/tinzel/colorpicker.h");
        QTest::newRow("cmake package") << QStringLiteral(INSTALL_LIBDIR "/cmake/tinzel/tinzelConfig.cmake");
        QTest::newRow("desktop entry") << QStringLiteral(INSTALL_DATADIR "/applications/quorvel.desktop");
        QTest::newRow("icon") << QStringLiteral(INSTALL_DATADIR "/icons/hicolor/scalable/apps/quorvel.svg");
        QTest::newRow("metadata") << QStringLiteral(INSTALL_DATADIR "/metainfo/" QUORVEL_APP_ID ".metainfo.xml");
        // The designer plugin is expected only when the build made it.
        if (QUORVEL_HAS_DESIGNER_PLUGIN)
            QTest::newRow("designer plugin") << QStringLiteral(INSTALL_QT_PLUGINS "/designer/libtinzel_designer.so");
        // The shipped data the program reads at run time, as far as the source has it.
        for (const char *folder : {"templ", "tmpl"}) {
            // A data folder is expected in the prefix only if the source tree has it, so a tree
            // lacking one of the two spellings adds no failing row.
            if (QFileInfo(QStringLiteral(QUORVEL_SOURCE_DATA_DIR "/") + QLatin1String(folder)).isDir())
                QTest::newRow(folder) << QStringLiteral(INSTALL_DATADIR "/quorvel/") + QLatin1String(folder);
        }
    }

    void filesInPlace()
    {
        QFETCH(QString, path);
        // QFileInfo::exists follows symlinks, so the "library link" row also fails when
        // libtinzel.so dangles.
        QVERIFY2(QFileInfo::exists(installed(path)), qPrintable(path));
    }

    // The program finds libtinzel in the prefix through its own run path, with no help
    // from the environment.
    void libraryResolvedFromPrefix()
    {
        // ldd lists how each shared library of the installed program resolves, with
        // LD_LIBRARY_PATH removed by run().
        const Run ldd = run(QStringLiteral("ldd"), {installed(QStringLiteral(INSTALL_BINDIR "/quorvel"))});
        QVERIFY2(ldd.exitCode == 0, ldd.output.constData());
        // Any unresolved dependency, not only libtinzel, fails the test.
        QVERIFY2(!ldd.output.contains("not found"), ldd.output.constData());
        // canonicalFilePath resolves symlinks and ".." segments and is empty when the file is
        // missing; the isEmpty check keeps a missing library from matching an empty resolved path.
        const QString expected =
            QFileInfo(installed(QStringLiteral(INSTALL_LIBDIR "/libtinzel.so.1"))).canonicalFilePath();
        const QString output = QString::fromLocal8Bit(ldd.output);
        bool found = false;
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            // "\tlibtinzel.so.1 => /prefix/bin/../lib/libtinzel.so.1 (0x...)"
            if (line.trimmed().startsWith(QLatin1String("libtinzel.so.1 => "))) {
                // For "\tlibtinzel.so.1 => /p/bin/../lib/libtinzel.so.1 (0x7f00)" the text after
                // "=> " is "/p/bin/../lib/libtinzel.so.1 (0x7f00)", and its first space-separated
                // field is the path.
                const QString resolved = line.section(QStringLiteral("=> "), 1).section(QLatin1Char(' '), 0, 0);
                // Overwritten on each matching line, so the last libtinzel.so.1 line decides.
                found = !expected.isEmpty() && QFileInfo(resolved).canonicalFilePath() == expected;
            }
        }
        QVERIFY2(found, qPrintable(output));
    }

    // Checks which data folder quorvel::programDataFolderFor picks for a given executable folder,
    // against the source data folder it would otherwise use.
    void dataFolderRules()
    {
        const QString bin = installed(QStringLiteral(INSTALL_BINDIR));
        // Cleaned so the comparison does not hinge on duplicate slashes or "." segments in the
        // joined path.
        const QString share = QDir::cleanPath(installed(QStringLiteral(INSTALL_DATADIR "/quorvel")));
        // The installed program reads share/quorvel once it is there...
        QVERIFY(QDir().mkpath(share));
        // The folder is created first because the test expects the installed data folder to be
        // chosen once it exists.
        QCOMPARE(quorvel::programDataFolderFor(bin, QStringLiteral(QUORVEL_SOURCE_DATA_DIR)), share);
        // ...and the program in the build folder reads the source tree's data.
        QCOMPARE(quorvel::programDataFolderFor(QStringLiteral(QUORVEL_BUILT_EXECUTABLE_DIR),
                                               QStringLiteral(QUORVEL_SOURCE_DATA_DIR)),
                 QStringLiteral(QUORVEL_SOURCE_DATA_DIR));
    }

    void desktopEntryValid()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // A missing tool skips the test instead of failing it.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
        const Run check = run(validator, {desktopEntry()});
        // Passing needs both exit code 0 and no output at all, so warnings printed by the
        // validator also fail the test.
        QVERIFY2(check.exitCode == 0 && check.output.trimmed().isEmpty(), check.output.constData());
    }

    void metadataValid()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed (package appstream)");
        // --no-net keeps validation offline and --no-color keeps escape codes out of the failure
        // message.
        const Run check = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                          QStringLiteral("--no-color"), metainfo()});
        QVERIFY2(check.exitCode == 0, check.output.constData());
        // Also fails on any "E: " text in the output, even when the exit code is 0.
        QVERIFY2(!check.output.contains("E: "), check.output.constData());
    }

    // Started from the prefix with a home of its own and a page to open, the program comes
    // up and stays up; a second start hands its page to it and ends. Both pages reach the
    // running program's history of opened files.
    void installedProgramStarts()
    {
        // Separate home, runtime and page folders under the temporary directory, so the program
        // never touches the real user's files.
        const QString home = m_dir.filePath(QStringLiteral("home"));
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        const QString pages = m_dir.filePath(QStringLiteral("pages"));
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime) && QDir().mkpath(pages));
        // Runtime folder restricted to the owner, as XDG_RUNTIME_DIR is expected to be.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char *name : {"first.htm", "second.htm"}) {
            QFile page(pages + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<html dir=\"rtl\"><body>page</body></html>");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LD_LIBRARY_PATH"));
        // Offscreen platform needs no display; the QtWebEngine sandbox variable is set so the
        // engine can start in this environment.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        // HOME and every XDG folder point into the temporary home, which is why the settings file
        // is looked for under home/.config below.
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        const QString quorvel = installed(QStringLiteral(INSTALL_BINDIR "/quorvel"));

        QProcess program;
        program.setProcessEnvironment(env);
        // The working folder lets the relative names first.htm and second.htm resolve; the history
        // is expected to hold their absolute paths.
        program.setWorkingDirectory(pages);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(quorvel, {QStringLiteral("first.htm")});
        QVERIFY(program.waitForStarted(10000));
        // waitForFinished returning false means the program was still running after five seconds;
        // if it ended, its output becomes the failure message.
        QVERIFY2(!program.waitForFinished(5000), program.readAll().constData());
        QCOMPARE(program.state(), QProcess::Running);
        // It has come as far as listening for later starts.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(runtime + QStringLiteral("/quorvel.socket")); }, 10000));

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(pages);
        second.start(quorvel, {QStringLiteral("second.htm")});
        // The second instance must end by itself with code 0 while the first keeps running.
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(program.state(), QProcess::Running);

        const QString settings = home + QStringLiteral("/.config/quorvel/Zelvani.ini");
        const QStringList expected{pages + QStringLiteral("/first.htm"), pages + QStringLiteral("/second.htm")};
        QStringList history;
        (void)QTest::qWaitFor([&] {
            QSettings ini(settings, QSettings::IniFormat);
            history = {ini.value(QStringLiteral("history/file1")).toString(),
                       ini.value(QStringLiteral("history/file2")).toString()};
            history.sort();
            return history == expected;
        }, 30000);
        QCOMPARE(history, expected);

        // Asks the program to quit and kills it if it has not ended within ten seconds, so no
        // process outlives the test.
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished();
        }
    }
};

// Creates a QCoreApplication rather than a GUI application; the test only starts processes and
// reads files.
QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
