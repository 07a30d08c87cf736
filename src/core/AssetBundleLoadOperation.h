// One request of the request manager: starts its engine request at once, is advanced once per frame
// tick, and tells its listeners the progress, the result of the asked-for kind, or the error text.
#pragma once

#include <memory>
#include <string>

#include "engine/Result.h"
#include "engine/net/WebRequest.h"
#include "src/core/AssetBundleOperation.h"
#include "src/core/AssetObjectType.h"
#include "src/core/CallBack.h"

namespace lumatrek {

class AssetBundleLoadOperation final : public AssetBundleOperation {
public:
    // An empty address logs "the url is null" followed by the address and sends nothing; the operation
    // then tells its failure listener on the first Update and is done.
    AssetBundleLoadOperation(std::string url, AssetObjectType type, const AssetObjectCallBack& doneCallBack,
                             const FloatCallBack& progressCallBack, const StringCallBack& failCallBack);

    void Update() override;
    [[nodiscard]] bool IsDone() const override;
    void Dispose() override;
    void Release() override;

    void AddDoneListener(const AssetObjectCallBack& listener) { doneCallBack += listener; }
    [[nodiscard]] bool HasResult() const { return !std::holds_alternative<std::monostate>(downObject); }
    [[nodiscard]] const AssetObject& Result() const { return downObject; }
    [[nodiscard]] AssetObjectType Kind() const { return objectType; }
    [[nodiscard]] const std::string& AssetName() const { return assetName; }

private:
    void Fail(const std::string& text);
    [[nodiscard]] engine::Result<AssetObject> ReadResult();

    std::unique_ptr<engine::WebRequest> www;
    AssetObject downObject;
    AssetObjectType objectType;
    AssetObjectCallBack doneCallBack;
    FloatCallBack progressCallBack;
    StringCallBack failCallBack;
    std::string assetName;
    bool ended = false;
};

}  // namespace lumatrek
