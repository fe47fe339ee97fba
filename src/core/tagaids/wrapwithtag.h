// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Session;
class SettingsStore;

// "Wrap with Tag...": the selection goes between a start tag the user types, attributes and
// all, and its end tag, as the Format menu's wrapping commands put theirs.
namespace WrapWithTag {

inline constexpr int HistorySize = 10;
inline constexpr const char* Prompt = "Tag, with its attributes (for example A HREF=\"page.htm\"):";
inline constexpr const char* Title = "Wrap with Tag";

struct Tags {
    QString start; // "<A HREF="x">"
    QString end;   // "</A>"
};
// The tags for an answer ("A HREF="x"", "<b>" or "  em "); none (both empty) for an empty
// answer, one without an element name, or a void element.
Tags tagsFor(const QString& answer);

// The last answers, newest first, at most HistorySize, none twice; kept in the settings.
class History {
public:
    explicit History(SettingsStore& settings);
    const QStringList& entries() const { return m_entries; }
    void add(const QString& answer);

private:
    SettingsStore& m_settings;
    QStringList m_entries;
};

// The command: the selection test of the wrapping commands, the question, the wrap.
void run(Session& session);

} // namespace WrapWithTag
