/*
 * Escapes the text byte by byte; bytes from 0x80 up, as in UTF-8, pass unchanged.
 */
#include "platform/shown_text.h"

std::string shownArgument(std::string_view arg) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : arg) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (c == '\\')
            shown += "\\\\";
        else if (byte < 0x20 || byte == 0x7f)
            shown += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        else
            shown += c;
    }
    return shown;
}
