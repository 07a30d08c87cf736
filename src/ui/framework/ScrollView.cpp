/*
 * A long list is shown by moving a fixed set of children from one end of the content to the other.
 * Each scroll event compares the first child with one edge of the view and steps forward, backward
 * or not at all. A step changes the start index, the child order, the moved child's position and
 * the content length together, then calls the owner to refill the slots. Child 0 therefore always
 * stands for the entry at the start index.
 */
#include "src/ui/framework/ScrollView.h"

#include <array>

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasLayout.h"

namespace lumatrek {

ScrollView::ScrollView(engine::RectTransform* _trans, engine::RectTransform* _contentTrans,
                       float _itemPadding, int32_t _initCount, int32_t _totalCount, ScrollType _scrollType,
                       const MoveCallBack& _callBack)
    : scrollTrans(_trans),
      contentTrans(_contentTrans),
      scrollRect(_trans != nullptr ? _trans->Owner().Get<engine::ScrollArea>() : nullptr),
      itemPadding(_itemPadding),
      initHeight(static_cast<float>(_initCount + 1) * _itemPadding),
      paddingValue(0.1f * _itemPadding),
      moveCallBack(_callBack),
      scrollType(_scrollType),
      totalCount(_totalCount - _initCount) {
    SetContentLength(initHeight);
    if (engine::ScrollArea* area = scrollRect.Get()) {
        // The listener captures this object's address, which is why copying is deleted and the
        // destructor has to remove it.
        listenerId = area->onValueChanged.AddListener([this](glm::vec2) { UpdateListView(); });
    }
    if (moveCallBack) moveCallBack(contentTrans.Get(), 0);
}

ScrollView::~ScrollView() {
    if (engine::ScrollArea* area = scrollRect.Get()) area->onValueChanged.RemoveListener(listenerId);
}

// The result indexes a glm::vec2: 0 is x for the horizontal lists, 1 is y for the vertical ones.
int ScrollView::Axis() const {
    return scrollType == ScrollType::LeftToRight || scrollType == ScrollType::RightToLeft ? 0 : 1;
}

float ScrollView::ContentLength() const {
    const engine::RectTransform* content = contentTrans.Get();
    return content != nullptr ? content->SizeOffset()[Axis()] : 0.0f;
}

void ScrollView::SetContentLength(float length) {
    engine::RectTransform* content = contentTrans.Get();
    if (content == nullptr) return;
    // Starts from the current size so that the extent across the scroll direction is kept.
    glm::vec2 size = content->SizeOffset();
    size[Axis()] = length;
    engine::ResizeRect(*content, size);
}

// Offset from one entry to the next: a BottomToTop list with a padding of 100 puts each later
// entry 100 lower in y.
glm::vec2 ScrollView::ForwardStep() const {
    switch (scrollType) {
        case ScrollType::BottomToTop:
            return {0.0f, -itemPadding};
        case ScrollType::TopToBottom:
            return {0.0f, itemPadding};
        case ScrollType::LeftToRight:
            return {itemPadding, 0.0f};
        case ScrollType::RightToLeft:
            return {-itemPadding, 0.0f};
    }
    return {0.0f, 0.0f};
}

void ScrollView::UpdateListView() {
    const engine::RectTransform* view = scrollTrans.Get();
    const engine::RectTransform* content = contentTrans.Get();
    if (view == nullptr || content == nullptr || content->OwnerTransform().ChildCount() == 0) return;
    const std::array<glm::vec3, 4> rectCorners = view->LocalCorners();
    const engine::RectTransform* first =
        content->OwnerTransform().ChildAt(0).Owner().Get<engine::RectTransform>();
    if (first == nullptr) return;
    std::array<glm::vec3, 4> childCorners = first->WorldCorners();
    const glm::mat4 toView = view->OwnerTransform().WorldToLocal();
    // Both sets of corners must be in the view's local space before they are compared, and the
    // margin is then measured in that space too.
    for (glm::vec3& corner : childCorners) corner = glm::vec3(toView * glm::vec4(corner, 1.0f));
    const float p = paddingValue;
    bool forward = false;
    bool backward = false;
    switch (scrollType) {
        case ScrollType::BottomToTop:
            // With the view's upper edge at 300 and a margin of 10, the first child goes to the
            // end once its lower edge is above 310, and an item is brought back once its upper
            // edge is below 290. In between nothing moves.
            forward = childCorners[0].y > rectCorners[1].y + p;
            backward = childCorners[1].y + p < rectCorners[1].y;
            break;
        case ScrollType::TopToBottom:
            forward = rectCorners[0].y > childCorners[1].y + p;
            backward = childCorners[0].y > rectCorners[0].y + p;
            break;
        case ScrollType::LeftToRight:
            forward = rectCorners[1].x > childCorners[2].x + p;
            backward = childCorners[1].x > rectCorners[1].x + p;
            break;
        case ScrollType::RightToLeft:
            forward = childCorners[1].x > rectCorners[2].x + p;
            backward = childCorners[2].x + p < rectCorners[2].x;
            break;
    }
    if (forward) {
        StepForward();
    } else if (backward) {
        StepBackward();
    }
}

void ScrollView::StepForward() {
    // At the highest start index the last slot already shows the last entry.
    if (startIndex >= totalCount) return;
    engine::Transform& content = contentTrans.Get()->OwnerTransform();
    ++startIndex;
    engine::Transform& firstChild = content.ChildAt(0);
    // Read before the move, because afterwards the last child would be the moved item itself.
    const glm::vec2 lastPosition =
        content.ChildAt(content.ChildCount() - 1).Owner().Get<engine::RectTransform>()->AnchoredPosition();
    firstChild.MoveToLast();
    firstChild.Owner().Get<engine::RectTransform>()->SetAnchoredPosition(lastPosition + ForwardStep());
    SetContentLength(ContentLength() + itemPadding);
    // Called last, when index, order and length agree again, so the owner can fill child k with
    // entry startIndex + k.
    if (moveCallBack) moveCallBack(contentTrans.Get(), startIndex);
}

void ScrollView::StepBackward() {
    // With an initial length of 500, one forward step makes 600; stepping back to 500 is allowed,
    // but a further step to 400 is refused.
    if (ContentLength() - itemPadding < initHeight || startIndex == 0) return;
    engine::Transform& content = contentTrans.Get()->OwnerTransform();
    --startIndex;
    engine::Transform& lastChild = content.ChildAt(content.ChildCount() - 1);
    // Also read before the reordering, so that the moved item lands one step ahead of the former
    // first child.
    const glm::vec2 firstPosition =
        content.ChildAt(0).Owner().Get<engine::RectTransform>()->AnchoredPosition();
    lastChild.MoveToFirst();
    lastChild.Owner().Get<engine::RectTransform>()->SetAnchoredPosition(firstPosition - ForwardStep());
    SetContentLength(ContentLength() - itemPadding);
    if (moveCallBack) moveCallBack(contentTrans.Get(), startIndex);
}

}  // namespace lumatrek
