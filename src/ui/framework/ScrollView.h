// A long list shown with a fixed pool of item objects under a scroll area's content: whenever the first
// item has left the view it moves to the other end, the content grows or shrinks by one item, the start
// index moves on, and the owner refills every item from the new start index. At most one item moves per
// scroll event; 10 % of an item's length of hysteresis keeps it from flickering at the edge.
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
