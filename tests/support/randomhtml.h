// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <random>

// Pages of HTML for property tests: every construct the lexer knows, in random order and
// sizes, some left unclosed, with CR LF and LF line ends and long lines.
QByteArray randomHtmlPage(std::mt19937& rng, qsizetype approximateBytes);

// Pages whose colours need the text far before a place: what follows one long stretch
// (longer than `stretchBytes`) of comment, style sheet or script.
enum class LongStretch { UnclosedComment, StyleBlock, ScriptBlock };
QByteArray longStretchPage(LongStretch shape, qsizetype stretchBytes);
