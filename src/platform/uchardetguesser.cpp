// SPDX-License-Identifier: GPL-3.0-or-later
#include "uchardetguesser.h"

#include <uchardet.h>

#include <memory>

// Feeds all bytes to a fresh uchardet detector, ends the input so that it settles on a charset,
// and copies the name before the detector owning it is freed. Failure gives an empty result.
QByteArray UchardetGuesser::guess(QByteArrayView bytes) const
{
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                                                  uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), size_t(bytes.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    const char* name = uchardet_get_charset(detector.get());
    return name ? QByteArray(name) : QByteArray();
}
