// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property that must hold for every input: a finding when it does not.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// The input as UTF-8 text, split into fields at each U+0001 (the seeds are readable text).
inline QStringList fuzzFields(const uint8_t* data, size_t size, int count)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList fields = text.split(QChar(1));
    while (fields.size() < count)
        fields << QString();
    return fields;
}
