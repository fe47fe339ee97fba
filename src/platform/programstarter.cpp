#include "programstarter.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace {

ProgramStarter::Result failure(int error)
{
    return {false, 0, QString::fromLocal8Bit(std::strerror(error))};
}

} // namespace

ProgramStarter::Result PlatformProgramStarter::start(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return failure(ENOENT);
    // A bare name is looked up on the PATH, as a desktop launcher would.
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return failure(ENOENT);
    if (info.isDir())
        return failure(EISDIR);
    if (!info.isExecutable())
        return failure(EACCES);
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        const QString error = process.errorString();
        return {false, 0, error.isEmpty() ? QString::fromLocal8Bit(std::strerror(ENOEXEC)) : error};
    }
    return {true, pid, {}};
}
