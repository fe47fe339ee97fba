#include "palette.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace {

bool isTransparent(QRgb p) { return qAlpha(p) < 128; }
QRgb opaque(QRgb p) { return p | 0xff000000u; }

struct Entry {
    QRgb colour;
    qint64 count;
};

int channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

struct Box {
    int begin, end; // range in the entry list
    int longestAxis = 0;
    int range = 0;
};

void measure(Box& b, const QList<Entry>& entries)
{
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (int i = b.begin; i < b.end; ++i)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], channel(entries[i].colour, a));
            hi[a] = std::max(hi[a], channel(entries[i].colour, a));
        }
    b.range = -1;
    for (int a = 0; a < 3; ++a)
        if (hi[a] - lo[a] > b.range) {
            b.range = hi[a] - lo[a];
            b.longestAxis = a;
        }
}

// Median cut: split the box with the widest colour range at its weighted median until
// there are enough boxes; each box becomes one palette entry, the weighted mean of its colours.
QHash<QRgb, int> medianCut(QList<Entry>& entries, int boxes, QList<QRgb>& palette)
{
    QList<Box> list{{0, int(entries.size())}};
    measure(list[0], entries);
    while (int(list.size()) < boxes) {
        auto widest = std::max_element(list.begin(), list.end(), [](const Box& a, const Box& b) {
            return (a.end - a.begin > 1 ? a.range : -1) < (b.end - b.begin > 1 ? b.range : -1);
        });
        if (widest->end - widest->begin < 2)
            break;
        Box b = *widest;
        const int axis = b.longestAxis;
        std::sort(entries.begin() + b.begin, entries.begin() + b.end,
                  [axis](const Entry& x, const Entry& y) { return channel(x.colour, axis) < channel(y.colour, axis); });
        qint64 total = 0;
        for (int i = b.begin; i < b.end; ++i)
            total += entries[i].count;
        qint64 run = 0;
        int split = b.begin + 1;
        for (int i = b.begin; i < b.end - 1; ++i) {
            run += entries[i].count;
            split = i + 1;
            if (run * 2 >= total)
                break;
        }
        Box left{b.begin, split}, right{split, b.end};
        measure(left, entries);
        measure(right, entries);
        *widest = left;
        list.append(right);
    }
    QHash<QRgb, int> index;
    for (const Box& b : list) {
        qint64 r = 0, g = 0, bl = 0, n = 0;
        for (int i = b.begin; i < b.end; ++i) {
            const Entry& e = entries[i];
            r += qRed(e.colour) * e.count;
            g += qGreen(e.colour) * e.count;
            bl += qBlue(e.colour) * e.count;
            n += e.count;
            index.insert(e.colour, int(palette.size()));
        }
        palette.append(qRgb(int(r / n), int(g / n), int(bl / n)));
    }
    return index;
}

} // namespace

IndexedImage toIndexed(const QImage& source, int maxColours)
{
    IndexedImage out;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    out.size = image.size();
    const int w = image.width(), h = image.height();

    QHash<QRgb, qint64> counts;
    bool anyTransparent = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (isTransparent(line[x]))
                anyTransparent = true;
            else
                ++counts[opaque(line[x])];
        }
    }
    const int room = std::max(1, maxColours - (anyTransparent ? 1 : 0));

    QHash<QRgb, int> index;
    if (counts.size() <= room) {
        // Exact: colours in order of first appearance, so a small image keeps a stable palette.
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (!isTransparent(line[x]) && !index.contains(opaque(line[x]))) {
                    index.insert(opaque(line[x]), int(out.colours.size()));
                    out.colours.append(opaque(line[x]));
                }
        }
    } else {
        QList<Entry> entries;
        entries.reserve(counts.size());
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            entries.append({it.key(), it.value()});
        // Hash order is arbitrary; sort so the same image always gives the same palette.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.colour < b.colour; });
        index = medianCut(entries, room, out.colours);
    }
    if (anyTransparent) {
        out.transparentIndex = int(out.colours.size());
        // A colour no opaque pixel uses, so a viewer that ignores transparency shows something neutral.
        out.colours.append(qRgb(255, 255, 255));
    }

    out.pixels.resize(qsizetype(w) * h);
    char* dst = out.pixels.data();
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            *dst++ = char(isTransparent(line[x]) ? out.transparentIndex : index.value(opaque(line[x])));
    }
    return out;
}
