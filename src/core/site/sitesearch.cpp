// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitesearch.h"

#include "sitefiles.h"
#include "sitetext.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <cstring>
#include <map>

// What one search shares between its threads. The controller thread lists the files, starts
// the workers and joins them; workers take files by an atomic counter and hand their results
// to `complete`, which passes them on in file order.
struct SiteSearch::Run {
    SiteSearch* owner = nullptr;
    SiteSearchRequest request;
    std::unique_ptr<TextMatcher> matcher;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> ended{false}; // set before finished() is sent; the thread ends just after
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> hitsLeft{0};
    QStringList files;
    QThread* controller = nullptr;

    QMutex mutex; // guards what follows
    std::map<qsizetype, std::optional<FileHits>> done;
    qsizetype delivered = 0;
    SiteSearchSummary summary;

    void complete(qsizetype index, std::optional<FileHits> hits)
    {
        QMutexLocker lock(&mutex);
        done.emplace(index, std::move(hits));
        QList<FileHits> batch;
        while (!done.empty() && done.begin()->first == delivered) {
            if (done.begin()->second)
                batch.push_back(std::move(*done.begin()->second));
            done.erase(done.begin());
            ++delivered;
        }
        // Posted while holding the lock, so batches arrive in order.
        if (!batch.isEmpty())
            emit owner->found(batch);
        if (!batch.isEmpty() || delivered % 64 == 0 || delivered == files.size())
            emit owner->progress(int(delivered), int(files.size()));
    }

    void work()
    {
        for (;;) {
            const qsizetype i = next.fetch_add(1);
            if (i >= files.size() || cancelled.load())
                return;
            const qsizetype left = hitsLeft.load();
            FileHits hits;
            QString error;
            FileOutcome outcome = FileOutcome::Searched;
            if (left > 0)
                outcome = searchFile(files[i], *matcher, request, left, &hits, &error);
            {
                QMutexLocker lock(&mutex);
                switch (outcome) {
                case FileOutcome::Searched: ++summary.files; break;
                case FileOutcome::Binary: ++summary.binary; break;
                case FileOutcome::TooLarge: summary.tooLarge << files[i]; break;
                case FileOutcome::Unreadable: summary.unreadable << files[i] + QStringLiteral(": ") + error; break;
                }
                if (left <= 0)
                    summary.truncated = true;
                if (!hits.hits.isEmpty()) {
                    ++summary.filesWithHits;
                    summary.hits += hits.hits.size();
                }
            }
            if (!hits.hits.isEmpty()) {
                if (hitsLeft.fetch_sub(hits.hits.size()) - hits.hits.size() < 0) {
                    // Another worker took part of the allowance first: keep only what is left.
                    QMutexLocker lock(&mutex);
                    summary.truncated = true;
                }
                complete(i, std::move(hits));
            } else {
                complete(i, std::nullopt);
            }
        }
    }

    void control()
    {
        FilePatterns patterns(request.patterns);
        files = siteFiles(request.folder, &patterns, &cancelled);
        // A window's page is searched as the window holds it even when the file is not
        // (yet) on disk.
        const int count = request.threads > 0 ? request.threads
                                              : std::clamp(QThread::idealThreadCount(), 1, 4);
        std::vector<std::unique_ptr<QThread>> workers;
        for (int k = 0; k < count; ++k) {
            workers.emplace_back(QThread::create([this] { work(); }));
            workers.back()->start(QThread::LowPriority);
        }
        for (auto& w : workers)
            w->wait();
        SiteSearchSummary s;
        {
            QMutexLocker lock(&mutex);
            summary.cancelled = cancelled.load();
            summary.tooLarge.sort();
            summary.unreadable.sort();
            s = summary;
        }
        ended = true;
        emit owner->finished(s);
    }
};

SiteSearch::SiteSearch(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<FileHits>();
    qRegisterMetaType<QList<FileHits>>();
    qRegisterMetaType<SiteSearchSummary>();
}

SiteSearch::~SiteSearch()
{
    if (m_run && m_run->controller) {
        m_run->cancelled = true;
        m_run->controller->wait();
        delete m_run->controller;
    }
}

bool SiteSearch::isRunning() const
{
    return m_run && m_run->controller && !m_run->ended;
}

void SiteSearch::cancel()
{
    if (m_run)
        m_run->cancelled = true;
}

bool SiteSearch::start(const SiteSearchRequest& request)
{
    if (isRunning())
        return false;
    if (m_run && m_run->controller) {
        m_run->controller->wait();
        delete m_run->controller;
    }
    m_run = std::make_shared<Run>();
    m_run->owner = this;
    m_run->request = request;
    m_run->matcher = std::make_unique<TextMatcher>(request.options, request.replaceWith);
    m_run->hitsLeft = request.maxHits;
    SiteSearchSummary refused;
    refused.error = m_run->matcher->error();
    if (refused.error.isEmpty() && request.folder.isEmpty())
        refused.error = QStringLiteral("Type the folder to search in.");
    else if (refused.error.isEmpty() && !QFileInfo(request.folder).isDir())
        refused.error = QStringLiteral("The folder %1 does not exist.").arg(request.folder);
    if (!refused.error.isEmpty()) {
        emit finished(refused);
        return false;
    }
    Run* run = m_run.get();
    m_run->controller = QThread::create([run] { run->control(); });
    m_run->controller->start(QThread::LowPriority);
    return true;
}

SiteSearch::FileOutcome SiteSearch::searchFile(const QString& path, const TextMatcher& matcher,
                                               const SiteSearchRequest& request, qsizetype maxHits, FileHits* out,
                                               QString* error)
{
    out->path = path;
    const auto open = request.openTexts.constFind(path);
    if (open != request.openTexts.constEnd()) {
        out->fromWindow = true;
        out->hits = hitsInText(*open, matcher, maxHits);
        return FileOutcome::Searched;
    }
    QFile file(path);
    const qint64 size = file.size();
    if (size > request.maxFileBytes)
        return FileOutcome::TooLarge;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return FileOutcome::Unreadable;
    }
    // One buffer per worker, grown to the largest file it met: no allocation per file.
    thread_local QByteArray bytes;
    bytes.resize(size + 1);
    qint64 got = 0;
    for (qint64 n; got < bytes.size(); got += n) {
        n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            *error = file.errorString();
            return FileOutcome::Unreadable;
        }
        if (n == 0)
            break;
    }
    // A file that grows while it is read is searched as far as it was read, within the limit.
    if (got > request.maxFileBytes)
        return FileOutcome::TooLarge;
    bytes.resize(got);
    if (SiteText::looksBinary(bytes))
        return FileOutcome::Binary;
    // A pattern of plain ASCII is the same bytes in every encoding read: a file without
    // them holds no hit, and most files of a site are ruled out without being decoded.
    const QByteArray required = matcher.requiredBytes();
    if (!required.isEmpty()
        && !::memmem(bytes.constData(), size_t(bytes.size()), required.constData(), size_t(required.size())))
        return FileOutcome::Searched;
    const DecodedText text = SiteText(request.guesser).decode(bytes);
    out->hits = hitsInText(text.text, matcher, maxHits);
    out->format = text.format;
    if (!out->hits.isEmpty())
        out->digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    return FileOutcome::Searched;
}
