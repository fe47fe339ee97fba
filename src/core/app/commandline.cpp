// SPDX-License-Identifier: GPL-3.0-or-later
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
                          "  --check-links FOLDER\n"
                          "                   check the links of every page of FOLDER, print each broken\n"
                          "                   one as PAGE:LINE:COLUMN: error: ..., and exit (0: all resolve)\n"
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

// The options Qt's application classes and platform plugins take for themselves, before
// they are taken off the line: those followed by a value, then those that stand alone.
const QStringList& qtValueOptions()
{
    static const QStringList names{"platform", "platformpluginpath", "platformtheme", "plugin",
                                   "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                   "qwindowicon", "icon", "session", "display", "name",
                                   "style", "stylesheet", "qmljsdebugger", "dialogs"};
    return names;
}

const QStringList& qtFlagOptions()
{
    static const QStringList names{"reverse", "testability", "nograb", "dograb", "widgetcount", "sync"};
    return names;
}

// Before Qt has taken its options: the first argument that is neither ours nor Qt's.
QString firstUnknownBeforeQt(const QStringList& arguments, const QStringList& ours)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a.size() < 2 || !a.startsWith(QLatin1Char('-')))
            continue;
        const QString word = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = word.section(QLatin1Char('='), 0, 0);
        if (ours.contains(name) || qtFlagOptions().contains(name))
            continue;
        if (qtValueOptions().contains(name)) {
            if (!word.contains(QLatin1Char('=')))
                ++i;  // its value
            continue;
        }
        return a;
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
    const QCommandLineOption checkLinks(QStringLiteral("check-links"), QString(), QStringLiteral("FOLDER"));
    parser.addOption(checkLinks);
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
    if (parser.isSet(checkLinks) && !parser.value(checkLinks).isEmpty()) {
        result.action = CommandLine::Action::CheckLinks;
        result.linkFolder = parser.value(checkLinks);
        return result;
    }
    if (!parsed && parser.unknownOptionNames().isEmpty()) {
        // A known option without its value ("--check-links" alone).
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("tagloom: %1\nTry 'tagloom --help' for more information.\n").arg(parser.errorText());
        return result;
    }
    // Before Qt starts (and before a display is looked for), an option that neither we nor Qt
    // know is reported at once, rather than as a missing display. Checking runs without Qt's
    // gui, so there no option is Qt's: every unknown one is an error.
    const bool checking = parser.isSet(check);
    const QStringList ours = help.names() + version.names() + checkLinks.names() + check.names();
    QString unknown;
    if (!strict && !checking) {
        unknown = firstUnknownBeforeQt(arguments, ours);
    } else if (!parsed) {
        unknown = firstUnknownArgument(arguments, ours);
        if (unknown.isEmpty())
            unknown = parser.unknownOptionNames().value(0);
    }
    if (!unknown.isEmpty()) {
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
