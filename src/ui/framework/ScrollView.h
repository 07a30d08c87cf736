// Shows a long list with a few reused item objects under a scroll area's content. When the leading item
// scrolls out of sight it is moved to the far end, the content is lengthened or shortened by one item and
// the start index steps, and the owner fills every item again from that index. One item moves per scroll
// event at most; a margin of 10 % of an item keeps it from flickering at the edge.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "src/core/Delegate.h"

namespace lumatrek {

enum class ScrollType : int32_t { BottomToTop = 0, TopToBottom = 1, LeftToRight = 2, RightToLeft = 3 };

class ScrollView {
public:
    // The owner fills child k of the content with entry start + k, for every slot.
    using MoveCallBack = Delegate<engine::RectTransform*, int32_t>;

    // `_trans` carries the scroll area; `_initCount` item objects (slots) already lie under `_contentTrans`,
    // one `_itemPadding` apart in the list's direction; `_totalCount` entries. Calls the owner at once
    // with start index 0.
    ScrollView(engine::RectTransform* _trans, engine::RectTransform* _contentTrans, float _itemPadding,
               int32_t _initCount, int32_t _totalCount, ScrollType _scrollType,
               const MoveCallBack& _callBack);
    ~ScrollView();
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

    // One scroll event: recycles at most one item.
    void UpdateListView();

    [[nodiscard]] int32_t StartIndex() const { return startIndex; }
    [[nodiscard]] float InitHeight() const { return initHeight; }

private:
    [[nodiscard]] int Axis() const;
    [[nodiscard]] float ContentLength() const;
    void SetContentLength(float length);
    [[nodiscard]] glm::vec2 ForwardStep() const;
    void StepForward();
    void StepBackward();

    engine::Handle<engine::RectTransform> scrollTrans;
    engine::Handle<engine::RectTransform> contentTrans;
    engine::Handle<engine::ScrollArea> scrollRect;
    int listenerId = 0;
    float itemPadding = 0.0f;
    float initHeight = 0.0f;
    int32_t startIndex = 0;
    float paddingValue = 0.0f;
    MoveCallBack moveCallBack;
    ScrollType scrollType = ScrollType::BottomToTop;
    int32_t totalCount = 0;
};

}  // namespace lumatrek
