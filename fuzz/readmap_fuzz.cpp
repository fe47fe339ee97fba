// SPDX-License-Identifier: GPL-3.0-or-later
// The image-map reader: any text gives only usable shapes, in time proportional to its
// length, and the map it read writes out and reads back the same.
#include "fuzzinput.h"

#include "maphtml.h"

#include <QElapsedTimer>

namespace {

bool wellFormed(const MapArea& a)
{
    switch (a.shape) {
    case AreaShape::Rect:
        return a.points.size() == 2;
    case AreaShape::Circle:
        return a.points.size() == 1 && a.radius >= 0;
    case AreaShape::Polygon:
        return a.points.size() >= 3;
    case AreaShape::Default:
        return a.points.isEmpty();
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QElapsedTimer clock;
    clock.start();
    const ReadMap m = readMap(html);
    // A quarter second for any input libFuzzer makes (a busy machine included), and no more
    // than 2 s per MB of text beyond that (a quadratic search took 38 s for one MB).
    FUZZ_CHECK(clock.nsecsElapsed() < 250'000'000 + qint64(html.size()) * 2'000'000'000 / (1 << 20));
    FUZZ_CHECK(m.skipped >= 0);
    FUZZ_CHECK(m.found || (m.areas.isEmpty() && m.skipped == 0));
    for (const MapArea& a : m.areas)
        FUZZ_CHECK(wellFormed(a));

    const ReadMap again = readMap(writeMapHtml(m.imageSrc, QSize(100, 100), m.name, m.areas));
    FUZZ_CHECK(again.found);
    FUZZ_CHECK(again.skipped == 0);
    FUZZ_CHECK(again.areas == m.areas);
    return 0;
}
