#include "commandline.h"

#include "buildconfig.h"

#include <QCommandLineParser>

namespace {

const char* const Usage = "Usage: tagloom [OPTION]... [FILE]...\n"
                          "An editor for writing web pages as HTML source.\n"
                          "\n"
                          "Each FILE opens in a document window of its own; a FILE that does not exist yet\n"
                          "opens as an empty document that saving creates.\n"
                          "\n"
                          "  -h, --help       show this help and exit\n"
                          "  -v, --version    show the version and exit\n"
                          "  --check FILE...  check the pages (HTML and links) without a window, print each\n"
                          "                   problem as FILE:LINE:COLUMN: KIND: MESSAGE and exit: 0 no\n"
                          "                   error, 1 an error, 2 a file that cannot be read\n"
                          "  --               take every further argument as a FILE\n"
                          "\n"
                          "Qt's own options (such as -platform or -style) are accepted too.\n";

// The argument that named an unknown option, as the user typed it.
QString firstUnknownArgument(const QStringList& arguments, const QStringList& known)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
            name = name.section(QLatin1Char('='), 0, 0);
            if (!known.contains(name))
                return a;
        }
    }
    return {};
}

} // namespace

QString commandLineUsage()
{
    return QString::fromLatin1(Usage);
}

QString commandLineVersion()
{
    return QStringLiteral("Tagloom %1\n").arg(QLatin1String(BuildConfig::Version));
}

CommandLine parseCommandLine(const QStringList& arguments, bool strict)
{
    QCommandLineParser parser;
    // "-platform" is one option, not -p -l -a...; "-h" and "--help" are the same.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption check(QStringLiteral("check"));
    parser.addOption(check);
    parser.addPositionalArgument(QStringLiteral("FILE"), QString());
    const bool parsed = parser.parse(arguments);

    CommandLine result;
    // An unknown option stops nothing but itself: the help and version asked for still count.
    // Which of the two comes first decides, as a reader of the line expects.
    const QStringList names = parser.optionNames();
    for (const QString& name : names) {
        if (help.names().contains(name)) {
            result.action = CommandLine::Action::Help;
            result.message = commandLineUsage();
            return result;
        }
        if (version.names().contains(name)) {
            result.action = CommandLine::Action::Version;
            result.message = commandLineVersion();
            return result;
        }
    }
    // Checking runs without Qt's gui, so no option is Qt's: every unknown one is an error.
    const bool checking = parser.isSet(check);
    if (!parsed && (strict || checking)) {
        QString unknown = firstUnknownArgument(arguments, help.names() + version.names() + check.names());
        if (unknown.isEmpty())
            unknown = parser.unknownOptionNames().value(0);
        result.action = CommandLine::Action::Error;
        result.message =
            QStringLiteral("tagloom: unknown option '%1'\nTry 'tagloom --help' for more information.\n").arg(unknown);
        return result;
    }
    result.files = parser.positionalArguments();
    if (checking) {
        result.action = result.files.isEmpty() ? CommandLine::Action::Error : CommandLine::Action::Check;
        if (result.files.isEmpty())
            result.message = QStringLiteral("tagloom: --check needs a FILE\nTry 'tagloom --help' for more "
                                            "information.\n");
    }
    return result;
}
