// Why adding a song was refused: the opening words of each error text, shared by the code that refuses and
// by the tip that tells the player why in the shown language (the error text itself stays for the log and
// the command line).
#pragma once

#include <cstdint>
#include <string_view>

namespace lumatrek {

namespace AddRefusal {

inline constexpr std::string_view TooLarge = "the file is too large for a song of at most 20 minutes";
inline constexpr std::string_view Unreadable = "the file cannot be read";
inline constexpr std::string_view NotMp3 = "the file is not an MP3";
inline constexpr std::string_view Undecodable = "the MP3 cannot be decoded";
inline constexpr std::string_view TooLong = "the song is longer than 20 minutes";
inline constexpr std::string_view TooShort = "the song is shorter than 10 seconds";
inline constexpr std::string_view Silent = "the song is silent";
inline constexpr std::string_view Unanalysable = "the song cannot be analysed";
inline constexpr std::string_view NoRhythm = "no rhythm was found in the song";
inline constexpr std::string_view AlreadyAdded = "the song is already added";
inline constexpr std::string_view Busy = "another song is being added";
inline constexpr std::string_view IndexDamaged = "the added songs' index is damaged";
inline constexpr std::string_view FolderRefused = "the data folder cannot take the song";
inline constexpr std::string_view NotStored = "the song cannot be stored in the data folder";

}  // namespace AddRefusal

// The language table's row that says why an add with this error text failed; a general row for an error
// that opens with none of the refusals.
[[nodiscard]] int32_t AddRefusalTextId(std::string_view error);
// Whether the refusal is about the chosen file, so that the tip names the file too.
[[nodiscard]] bool AddRefusalNamesFile(std::string_view error);

}  // namespace lumatrek
