// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

// A file replaced whole or not at all. The bytes go to a hidden temporary file beside it
// (".name.tagloom-XXXXXX", locked while in use, with the file's permissions), which is flushed
// and renamed over the file once complete. A save killed part way leaves the old file and that
// temporary file, whose name says whose it is, so the next save of the file removes it.
class AtomicSave : public QIODevice {
public:
    enum class Mode {
        Document, // the file keeps its permissions; a link is written through, as editors do
        InPlace,  // the file itself is truncated and written (its folder cannot be written)
        Private,  // a 0600 file of the program's own; a link at path is replaced, never followed
    };
    explicit AtomicSave(const QString& path, Mode mode = Mode::Document);
    ~AtomicSave() override;

    // Makes the temporary file (or, in place, opens the file) and opens the device for writing.
    bool begin();
    bool commit();
    void cancel();
    // Why the last step failed, in the system's words.
    QString errorText() const { return m_error; }

    // The temporary files that saves of path killed part way left behind.
    static QStringList leftovers(const QString& path);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool fail();
    void removeLeftovers() const;

    QString m_target;
    QByteArray m_temporary;
    Mode m_mode;
    int m_fd = -1;
    QString m_error;
};
