// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagscan.h"

#include <functional>

// The tags of a stretch, as TagScan finds them, without writing a style for every byte: the
// lexer's rules for tags, comments, declarations and SCRIPT/STYLE text, skipping what holds no
// tag at memchr speed. For the forward scans that may cross a whole page.
namespace TagSkimmer {

// Hands each tag of bytes [from, to) to `onTag`, lexing from text at `from`, until it
// returns false or the stretch ends; a tag cut by `to` comes unfinished. Returns where it
// stopped: behind the tag that ended it, else `to`.
qsizetype skim(const char* text, qsizetype from, qsizetype to, const std::function<bool(const TagToken&)>& onTag);
// The same with the callback inlined, for the long scans.
template <class OnTag>
qsizetype skimWith(const char* text, qsizetype from, qsizetype to, OnTag&& onTag);

} // namespace TagSkimmer

#include "tagskimmerimpl.h"
