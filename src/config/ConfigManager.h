// The table loader and its cache: fetches a record class's enciphered table file from the built-in files
// through the request manager, deciphers and decodes it once, and hands the table to every requester.
// A table that cannot be fetched, deciphered or decoded, whose records fail their check or whose text is
// not UTF-8 is logged and never cached; the rest goes on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Engine.h"
#include "src/config/BaseConfigure.h"
#include "src/config/ClassName.h"
#include "src/config/ConfigTable.h"
#include "src/config/TableFile.h"
#include "src/core/CallBack.h"
#include "src/core/Singleton.h"

namespace lumatrek {

template <class T>
using ConfigCallBack = Delegate<const ConfigTable<T>&>;

class ConfigManager final : public Singleton<ConfigManager> {
public:
    // Answers at once from the cache, or loads the table and answers when it has arrived.
    template <TableRecord T>
    void RegisterConfigCallBack(const ConfigCallBack<T>& callBack) {
        if constexpr (!std::is_base_of_v<BaseConfigure, T>) {
            LogError("the class is not base Configure", ClassName(typeid(T)));
        } else if (const ConfigTable<T>* table = Find<T>()) {
            callBack(*table);
        } else {
            LoadFile<T>(callBack);
        }
    }

    template <TableRecord T>
    void LoadFile(const ConfigCallBack<T>& callBack) {
        DownLoadBytes<T>(T::excelInfo.Sheet, [this, callBack] {
            if (const ConfigTable<T>* table = Find<T>(); table != nullptr && callBack) callBack(*table);
        });
    }

    // Requests "<streaming assets>/Configs/<excelName>.bytes"; `callBack` runs once the table is cached.
    template <TableRecord T>
    void DownLoadBytes(std::string_view excelName, const CallBack& callBack) {
        RequestBytes(TablePath(excelName),
                     [this, callBack](const std::optional<std::vector<uint8_t>>& bytes) {
                         if (SetConfigData<T>(bytes) && callBack) callBack();
                     });
    }

    // Deciphers and decodes one table file and caches it; false (logged) when it cannot.
    template <TableRecord T>
    bool SetConfigData(const std::optional<std::vector<uint8_t>>& arr) {
        if (!arr) {
            LogError("the file is null", ClassName(typeid(T)));
            return false;
        }
        engine::Result<ConfigTable<T>> table = OpenTableFile<T>(*arr);
        if (!table) {
            LogError(table.Error() + ": ", TablePath(T::excelInfo.Sheet));
            return false;
        }
        if (const engine::Result<void> text = CheckUtf8Fields(table.Value()); !text) {
            LogError("the table file is damaged (" + text.Error() + "): ", TablePath(T::excelInfo.Sheet));
            return false;
        }
        configDic[std::type_index(typeid(T))] =
            std::make_shared<const ConfigTable<T>>(std::move(table).Value());
        return true;
    }

    // The cached table of T, or nullptr before it has arrived.
    template <TableRecord T>
    [[nodiscard]] const ConfigTable<T>* Find() const {
        const auto found = configDic.find(std::type_index(typeid(T)));
        return found != configDic.end() ? static_cast<const ConfigTable<T>*>(found->second.get()) : nullptr;
    }

    // Where the table file of `sheet` lies among the built-in files.
    [[nodiscard]] static std::string TablePath(std::string_view sheet);
    void Dispose() override { configDic.clear(); }

private:
    friend class Singleton<ConfigManager>;
    ConfigManager() = default;

    using BytesCallBack = std::function<void(const std::optional<std::vector<uint8_t>>&)>;
    // Fetches the file through the request manager; a failure reaches the player as a tip.
    static void RequestBytes(const std::string& address, BytesCallBack done);
    // What the player reads when a table file cannot be had; the reason stays in the log.
    [[nodiscard]] static std::string FailureTip();
    static void LogError(const std::string& text, std::string_view name);

    std::map<std::type_index, std::shared_ptr<const void>> configDic;
};

}  // namespace lumatrek
