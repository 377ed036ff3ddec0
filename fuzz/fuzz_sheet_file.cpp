// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet file reader, on arbitrary bytes.
//
// Whatever a file holds, reading it must not crash or leak, and must either
// refuse it with a reason or give a character; a character it gives must save
// to a file that reads back as the very same texts and roll log.
#include "file/sheet_file.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillmere;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SheetReading reading = readSheetJson(bytes);
    if (const auto* problem = std::get_if<Problem>(&reading)) {
        if (problem->reason.isEmpty()) {
            std::fputs("a refusal without a reason\n", stderr);
            std::abort();
        }
        return 0;
    }
    const Character& character = std::get<Character>(reading);
    const SheetReading again = readSheetJson(sheetJson(character.texts, character.log));
    if (!std::holds_alternative<Character>(again) ||
        std::get<Character>(again).texts != character.texts ||
        std::get<Character>(again).log != character.log) {
        std::fputs("a sheet that does not come back from its own file\n", stderr);
        std::abort();
    }
    return 0;
}
