// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class Session;

// The two parts of the wrapper that Use Repeater puts around the selection; they live for
// the run of the program and start empty.
struct RepeaterState {
    QString RepeaterOpening;
    QString RepeaterClosing;
};

struct RepeaterSample {
    QString opening; // from the first character through the last ">" before the first "</"
    QString closing; // from the first "</" to the end
};

// The parts of a sample (already trimmed of spaces), or the message that refuses it.
struct RepeaterParse {
    std::optional<RepeaterSample> sample;
    QString error;
};
RepeaterParse parseRepeaterSample(const QString& sample);

// Format > Set Repeater: the selection test, the sample's checks, the confirmation; Yes
// stores the parts.
void runSetRepeaterCommand(Session& session);
// Format > Use Repeater (F12, context menu): the stored parts around the selection (or at
// the caret). No selection is needed and the modified flag is not touched.
void runUseRepeaterCommand(Session& session);
