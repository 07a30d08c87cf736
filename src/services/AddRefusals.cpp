/*
 * Turns an add's error text into the tip's text row and whether the tip names the file, both from
 * one table searched by the text's opening.
 */
#include "src/services/AddRefusals.h"

#include <array>

#include "src/config/TextIds.h"

namespace lumatrek {

namespace {

struct Row {
    std::string_view opening;
    int32_t textId;
    bool aboutFile;
};

// Keep the size equal to the rows listed: a spare row would have an empty opening, which matches
// every text.
constexpr std::array<Row, 14> rows = {{
    {AddRefusal::TooLarge, TextId::AddTooLong, true},
    {AddRefusal::Unreadable, TextId::AddUnreadable, true},
    {AddRefusal::NotMp3, TextId::AddNotMp3, true},
    {AddRefusal::Undecodable, TextId::AddDamaged, true},
    {AddRefusal::TooLong, TextId::AddTooLong, true},
    {AddRefusal::TooShort, TextId::AddTooShort, true},
    {AddRefusal::Silent, TextId::AddSilent, true},
    {AddRefusal::Unanalysable, TextId::AddNoRhythm, true},
    {AddRefusal::NoRhythm, TextId::AddNoRhythm, true},
    {AddRefusal::AlreadyAdded, TextId::AddAlreadyAdded, true},
    {AddRefusal::Busy, TextId::AddBusy, false},
    {AddRefusal::IndexDamaged, TextId::AddCannotStore, false},
    {AddRefusal::FolderRefused, TextId::AddCannotStore, false},
    {AddRefusal::NotStored, TextId::AddCannotStore, false},
}};

const Row* RowOf(std::string_view error) {
    for (const Row& row : rows) {
        // Details may follow the opening: "the song is shorter than 10 seconds (7.4 s): a.mp3"
        // finds TooShort. The first match wins, so a longer opening must precede its own prefix.
        if (error.starts_with(row.opening)) return &row;
    }
    return nullptr;
}

}  // namespace

int32_t AddRefusalTextId(std::string_view error) {
    const Row* row = RowOf(error);
    return row != nullptr ? row->textId : TextId::AddFailed;
}

bool AddRefusalNamesFile(std::string_view error) {
    const Row* row = RowOf(error);
    // An unlisted error counts as being about the file.
    return row == nullptr || row->aboutFile;
}

}  // namespace lumatrek
