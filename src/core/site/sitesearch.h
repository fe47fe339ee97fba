// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filehits.h"
#include "textmatcher.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>

class CharsetGuesser;

struct SiteSearchRequest {
    QString folder;
    QString patterns = QStringLiteral("*.htm;*.html;*.css;*.js");
    FindOptions options;
    QString replaceWith;               // for Replace in Files: each hit's replacement
    QHash<QString, QString> openTexts; // absolute path -> the text its window holds
    // Files are read as Open reads them, with this guesser for undeclared encodings (null:
    // none). It keeps no state: the workers share it.
    const CharsetGuesser* guesser = nullptr;
    qsizetype maxHits = 100000;        // the results stop here, so memory stays bounded
    qint64 maxFileBytes = qint64(64) * 1024 * 1024;
    int threads = 0;                   // 0: as many as the machine has cores, at most 4
};

struct SiteSearchSummary {
    int files = 0;           // searched
    int filesWithHits = 0;
    qsizetype hits = 0;
    int binary = 0;          // skipped as binary
    QStringList tooLarge;    // skipped for their size
    QStringList unreadable;  // "path: reason"
    bool cancelled = false;
    bool truncated = false;  // stopped at maxHits
    QString error;           // the search could not start (bad pattern, no folder)
};

// Find in Files: searches the files of a folder on worker threads, one file in memory per
// worker at a time. Results arrive through queued signals in the order of the sorted file
// list; cancel() stops it within a file.
class SiteSearch : public QObject {
    Q_OBJECT
public:
    explicit SiteSearch(QObject* parent = nullptr);
    ~SiteSearch() override; // cancels and waits

    // False (and finished() with the error, at once) when the request cannot run.
    bool start(const SiteSearchRequest& request);
    void cancel();
    bool isRunning() const;

    // One file, as a worker searches it; for tests and the command line.
    enum class FileOutcome { Searched, Binary, TooLarge, Unreadable };
    static FileOutcome searchFile(const QString& path, const TextMatcher& matcher, const SiteSearchRequest& request,
                                  qsizetype maxHits, FileHits* out, QString* error);

signals:
    void found(const QList<FileHits>& files);
    void progress(int done, int total);
    void finished(const SiteSearchSummary& summary);

private:
    struct Run;
    std::shared_ptr<Run> m_run;
};

Q_DECLARE_METATYPE(FileHits)
Q_DECLARE_METATYPE(SiteSearchSummary)
