// The stored form of save records: pretty-printed JSON in field order, enciphered to Base64 text, kept in a
// file under the JSON data folder (replaced crash-safely) and mirrored into the key-value store under the
// bare storage name.
//
// Reading prefers the file and falls back to the key-value copy when the file is missing, unreadable or
// damaged. Whatever damaged text there was is kept aside beside the save (never overwritten) and a line
// names it: a warning when the copy restores the record, an error when neither holds a usable record and
// a default record is stored.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Result.h"
#include "engine/reflect/JsonFields.h"
#include "src/save/IData.h"

namespace lumatrek {

template <class T>
concept StoredRecord = std::derived_from<T, IData> && std::default_initializable<T> && engine::Reflected<T>;

class JsonDataTool {
public:
    // Stores `jsonData` under the storage name `path`; failures are logged as errors.
    template <StoredRecord T>
    static void WriteJson(const std::string& path, const T& jsonData) {
        StoreText(path, engine::ToJson(jsonData).dump(4, ' ', false,
                                                      nlohmann::ordered_json::error_handler_t::replace));
    }

    // The stored record under `path`, or a new default record (stored at once) when none is usable.
    template <StoredRecord T>
    [[nodiscard]] static T ReadJson(const std::string& path) {
        T record;
        const Outcome outcome =
            LoadText(path, [&record](const nlohmann::ordered_json& json) -> engine::Result<void> {
                engine::Result<T> parsed = engine::FromJson<T>(json);
                if (!parsed) return engine::Failure(parsed.Error());
                record = std::move(parsed).Value();
                return {};
            });
        // A record saved from the key-value copy puts a sound file back in place.
        if (outcome != Outcome::FromFile) WriteJson(path, record);
        return record;
    }

private:
    enum class Outcome { FromFile, FromCopy, Default };
    // Fills the caller's record from a deciphered JSON text, or fails saying why.
    using Parse = std::function<engine::Result<void>(const nlohmann::ordered_json&)>;

    static void StoreText(const std::string& path, const std::string& json);
    static Outcome LoadText(const std::string& path, const Parse& parse);
};

}  // namespace lumatrek
