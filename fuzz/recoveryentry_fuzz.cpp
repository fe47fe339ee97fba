// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal's entry reader: any bytes either give an entry whose text is exactly
// as long as recorded, which writes back and reads again unchanged, or are refused with a
// reason; reading only the header agrees with reading the whole entry.
#include "fuzzinput.h"

#include "documents/recoveryentry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<RecoveryEntry> entry = RecoveryFormat::parse(bytes, false, &error);
    QString headerError;
    const std::optional<RecoveryEntry> head = RecoveryFormat::parse(bytes, true, &headerError);
    if (!entry) {
        FUZZ_CHECK(!error.isEmpty());
    } else {
        FUZZ_CHECK(entry->text.size() == entry->textBytes);
        FUZZ_CHECK(head.has_value());
        FUZZ_CHECK(head->caption == entry->caption && head->fileName == entry->fileName);
        FUZZ_CHECK(head->format == entry->format && head->textBytes == entry->textBytes);
        const std::optional<RecoveryEntry> again = RecoveryFormat::parse(RecoveryFormat::serialize(*entry));
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(again->caption == entry->caption && again->fileName == entry->fileName);
        FUZZ_CHECK(again->format == entry->format && again->text == entry->text);
        FUZZ_CHECK(again->stamp == entry->stamp);
    }
    if (!head)
        FUZZ_CHECK(!headerError.isEmpty());

    // Any caption, file name and text written out read back the same.
    const QStringList fields = fuzzFields(data, size, 3);
    RecoveryEntry made;
    made.caption = fields[0];
    made.fileName = fields[1];
    made.text = fields[2].toUtf8();
    made.format.bareLineFeeds = size % 2;
    made.format.encoding = size % 3 ? FileFormat::Encoding::Utf8 : FileFormat::Encoding::Windows1252;
    const std::optional<RecoveryEntry> back = RecoveryFormat::parse(RecoveryFormat::serialize(made));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->caption == made.caption && back->fileName == made.fileName);
    FUZZ_CHECK(back->text == made.text && back->format == made.format);
    return 0;
}
