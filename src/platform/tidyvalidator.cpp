// SPDX-License-Identifier: GPL-3.0-or-later
#include "tidyvalidator.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <cstring>
#include <memory>
#include <pthread.h>

namespace {

using Message = HtmlValidator::Message;

// What one run gathers. The callback reaches it through tidy's application data, so it must
// outlive the tidy document.
struct Collected {
    std::vector<Message> messages;
    bool truncated = false;
};

// Maps tidy's level to the checker's own, and leaves *out alone when it returns false. A bad
// document and a fatal error both count as Fatal.
bool levelOf(TidyReportLevel level, Message::Level* out)
{
    switch (level) {
    case TidyInfo:
        *out = Message::Level::Info;
        return true;
    case TidyWarning:
        *out = Message::Level::Warning;
        return true;
    case TidyAccess:
        *out = Message::Level::Access;
        return true;
    case TidyError:
        *out = Message::Level::Error;
        return true;
    case TidyBadDocument:
    case TidyFatal:
        *out = Message::Level::Fatal;
        return true;
    default:
        return false; // configuration notes and the dialogue summary
    }
}

// Tidy calls this for each message while it parses, repairs and diagnoses; plain C callbacks carry
// no context, hence the way back through the message's document.
Bool TIDY_CALL collect(TidyMessage message)
{
    auto* into = static_cast<Collected*>(tidyGetAppData(tidyGetMessageDoc(message)));
    Message m;
    // The list stops at MaxMessages; the next message after that only marks it as truncated.
    if (into && into->messages.size() >= size_t(HtmlValidator::MaxMessages)) {
        into->truncated = true;
    } else if (into && levelOf(tidyGetMessageLevel(message), &m.level)) {
        m.line = tidyGetMessageLine(message);
        m.column = tidyGetMessageColumn(message);
        m.key = QString::fromUtf8(tidyGetMessageKey(message));
        m.text = QString::fromUtf8(tidyGetMessageDefault(message)).trimmed();
        into->messages.push_back(std::move(m));
    }
    return no; // nothing goes to tidy's own error output
}

struct TidyDocDeleter {
    void operator()(TidyDoc doc) const { tidyRelease(doc); }
};

} // namespace

HtmlValidator::Run TidyValidator::validate(const QByteArray& utf8, Rules rules)
{
    // Carries the arguments to the thread and the result back. It may live on this stack because
    // the join below outlasts the thread's use of it.
    struct Call {
        const QByteArray* text;
        Rules rules;
        Run run;
    } call{&utf8, rules, {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, StackBytes);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* arg) -> void* {
            auto* c = static_cast<Call*>(arg);
            c->run = validateHere(*c->text, c->rules);
            return nullptr;
        },
        &call);
    pthread_attr_destroy(&attributes);
    // pthread_create returns the error number itself, and there is no thread to join in that case.
    if (started != 0) {
        Run failed;
        failed.failure = QStringLiteral("the HTML checker could not start: %1").arg(QString::fromLocal8Bit(std::strerror(started)));
        return failed;
    }
    pthread_join(thread, nullptr);
    return std::move(call.run);
}

HtmlValidator::Run TidyValidator::validateHere(const QByteArray& utf8, Rules rules)
{
    Run run;
    // Declared before doc, so it is destroyed after it.
    Collected collected;
    std::unique_ptr<std::remove_pointer_t<TidyDoc>, TidyDocDeleter> doc(tidyCreate());
    if (!doc) {
        run.failure = QStringLiteral("the HTML checker could not start");
        return run;
    }
    TidyDoc d = doc.get();
    tidySetAppData(d, &collected);
    // The encoding call returns 0 for success, while the option calls return yes; the chain stops
    // at the first refusal.
    bool set = tidySetMessageCallback(d, collect) && tidySetCharEncoding(d, "utf8") == 0;
    set = set && tidyOptSetBool(d, TidyQuiet, yes) && tidyOptSetBool(d, TidyShowWarnings, yes) &&
          tidyOptSetBool(d, TidyShowInfo, yes) && tidyOptSetBool(d, TidyMark, no) &&
          tidyOptSetInt(d, TidyShowErrors, 100000) && tidyOptSetInt(d, TidyAccessibilityCheckLevel, 1) &&
          // Columns count characters, as the editor shows them: a tab is one.
          tidyOptSetInt(d, TidyTabSize, 1) &&
          tidyOptSetValue(d, TidyDoctype, rules == Rules::Declared ? "auto" : "loose");
    if (!set) {
        run.failure = QStringLiteral("the HTML checker refused its settings");
        return run;
    }
    TidyBuffer input;
    // The buffer only borrows the bytes of utf8, which the waiting caller keeps alive.
    tidyBufInit(&input);
    // Tidy reads the copy and never writes to it.
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(utf8.constData())), uint(utf8.size()));
    // Only a negative status is a failure: 1 stands for warnings and 2 for errors in the page, and
    // both go on to the repair.
    const int parsed = tidyParseBuffer(d, &input);
    // The repair pass reports what parsing alone does not (proprietary attributes, elements
    // the DOCTYPE leaves out); its result stays inside tidy.
    const int repaired = parsed >= 0 ? tidyCleanAndRepair(d) : parsed;
    if (repaired >= 0)
        tidyRunDiagnostics(d);
    // Detached, not freed: the memory belongs to utf8.
    tidyBufDetach(&input);
    if (parsed < 0 || repaired < 0) {
        // The smaller value is the failing one: parsed 1 and repaired -1 report -1.
        run.failure = QStringLiteral("the HTML checker failed on this page (tidy status %1)").arg(std::min(parsed, repaired));
        return run;
    }
    // Says that the check ran to its end, not that the page has no errors.
    run.ok = true;
    run.messages = std::move(collected.messages);
    run.truncated = collected.truncated;
    return run;
}
