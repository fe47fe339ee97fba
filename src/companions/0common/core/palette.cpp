// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <vector>

namespace {

bool isTransparent(QRgb p) { return qAlpha(p) < 128; }
QRgb opaque(QRgb p) { return p | 0xff000000u; }

// Colours beyond the exact palette are gathered in buckets of 5 bits a channel; 32768
// buckets keep the reduction linear in the pixels however many colours a photo has.
constexpr int BucketBits = 5;
constexpr int Buckets = 1 << (3 * BucketBits);
int bucketOf(QRgb c)
{
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}

struct Bucket {
    qint64 count = 0, r = 0, g = 0, b = 0;
    int channel(int axis) const { return int((axis == 0 ? r : axis == 1 ? g : b) / count); }
};

struct Box {
    int begin, end; // range in the list of used buckets
    int longestAxis = 0;
    int range = 0;
};

void measure(Box& box, const std::vector<int>& used, const std::vector<Bucket>& buckets)
{
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (int i = box.begin; i < box.end; ++i)
        for (int a = 0; a < 3; ++a) {
            const int v = buckets[used[i]].channel(a);
            lo[a] = std::min(lo[a], v);
            hi[a] = std::max(hi[a], v);
        }
    box.range = -1;
    for (int a = 0; a < 3; ++a)
        if (hi[a] - lo[a] > box.range) {
            box.range = hi[a] - lo[a];
            box.longestAxis = a;
        }
}

// Median cut over the used buckets: split the box with the widest colour range at its
// weighted median until there are enough boxes; each box becomes one palette entry, the
// weighted mean of its pixels. Fills lut (bucket -> palette index).
void medianCut(std::vector<Bucket>& buckets, int boxes, QList<QRgb>& palette, std::vector<int>& lut)
{
    std::vector<int> used;
    for (int i = 0; i < Buckets; ++i)
        if (buckets[i].count)
            used.push_back(i);
    std::vector<Box> list{{0, int(used.size())}};
    measure(list[0], used, buckets);
    while (int(list.size()) < boxes) {
        auto widest = std::max_element(list.begin(), list.end(), [](const Box& a, const Box& b) {
            return (a.end - a.begin > 1 ? a.range : -1) < (b.end - b.begin > 1 ? b.range : -1);
        });
        if (widest->end - widest->begin < 2)
            break;
        const Box box = *widest;
        const int axis = box.longestAxis;
        std::sort(used.begin() + box.begin, used.begin() + box.end,
                  [&](int x, int y) { return buckets[x].channel(axis) < buckets[y].channel(axis); });
        qint64 total = 0;
        for (int i = box.begin; i < box.end; ++i)
            total += buckets[used[i]].count;
        qint64 run = 0;
        int split = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            run += buckets[used[i]].count;
            split = i + 1;
            if (run * 2 >= total)
                break;
        }
        Box left{box.begin, split}, right{split, box.end};
        measure(left, used, buckets);
        measure(right, used, buckets);
        *widest = left;
        list.push_back(right);
    }
    for (const Box& box : list) {
        Bucket sum;
        for (int i = box.begin; i < box.end; ++i) {
            const Bucket& b = buckets[used[i]];
            sum.count += b.count;
            sum.r += b.r;
            sum.g += b.g;
            sum.b += b.b;
            lut[used[i]] = int(palette.size());
        }
        palette.append(qRgb(sum.channel(0), sum.channel(1), sum.channel(2)));
    }
}

} // namespace

IndexedImage toIndexed(const QImage& source, int maxColours)
{
    IndexedImage out;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    out.size = image.size();
    const int w = image.width(), h = image.height();
    auto line = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };

    bool anyTransparent = false;
    for (int y = 0; y < h && !anyTransparent; ++y)
        for (int x = 0; x < w; ++x)
            if (isTransparent(line(y)[x])) {
                anyTransparent = true;
                break;
            }
    const int room = std::max(1, maxColours - (anyTransparent ? 1 : 0));

    // Exact while the colours fit: in order of first appearance, so a small image keeps a
    // stable palette. The scan stops as soon as they do not.
    QHash<QRgb, int> exact;
    bool fits = true;
    for (int y = 0; y < h && fits; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = line(y)[x];
            if (isTransparent(p) || exact.contains(opaque(p)))
                continue;
            if (exact.size() == room) {
                fits = false;
                break;
            }
            exact.insert(opaque(p), int(out.colours.size()));
            out.colours.append(opaque(p));
        }

    std::vector<int> lut;
    if (!fits) {
        out.colours.clear();
        std::vector<Bucket> buckets(Buckets);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = line(y)[x];
                if (isTransparent(p))
                    continue;
                Bucket& b = buckets[bucketOf(p)];
                ++b.count;
                b.r += qRed(p);
                b.g += qGreen(p);
                b.b += qBlue(p);
            }
        lut.assign(Buckets, 0);
        medianCut(buckets, room, out.colours, lut);
    }
    if (anyTransparent) {
        out.transparentIndex = int(out.colours.size());
        // A colour no opaque pixel uses, so a viewer that ignores transparency shows something neutral.
        out.colours.append(qRgb(255, 255, 255));
    }

    out.pixels.resize(qsizetype(w) * h);
    char* dst = out.pixels.data();
    QRgb lastColour = 0;
    int lastIndex = -1; // runs of one colour are the rule in pictures for pages
    for (int y = 0; y < h; ++y) {
        const QRgb* l = line(y);
        for (int x = 0; x < w; ++x) {
            const QRgb p = l[x];
            if (isTransparent(p)) {
                *dst++ = char(out.transparentIndex);
                continue;
            }
            if (lastIndex < 0 || p != lastColour) {
                lastColour = p;
                lastIndex = fits ? exact.value(opaque(p)) : lut[bucketOf(p)];
            }
            *dst++ = char(lastIndex);
        }
    }
    return out;
}

int gifColourCount(const QImage& source, int stopAt)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(qAlpha(line[x]) < 128 ? 0u : (line[x] | 0xff000000u));
            if (colours.size() >= stopAt)
                return stopAt;
        }
    }
    return int(colours.size());
}
