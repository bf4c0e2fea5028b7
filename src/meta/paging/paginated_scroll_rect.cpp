/*
 * Moves a strip of pages so that the selected one comes to rest in the centre. `UpdateDistances`
 * measures how far each page is from there, and `OnFrame` uses this to shift the content a little
 * further each frame until the page arrives. A drag suspends that and moves the content itself;
 * its end selects the nearest page. Taps, buttons and `GotoPage` only change the selection and
 * leave the movement to `OnFrame`, which does nothing until `Start1` has finished.
 */
#include "meta/paging/paginated_scroll_rect.h"

#include "engine/runtime/engine.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace cog {
namespace {

/// How far from the screen's centre a tap still counts as on it, and how far it must be to step a page.
constexpr float centreReach = 80;
constexpr float stepReach = 100;
/// How far the content's end may be dragged past the centre.
constexpr float endSlack = 5;

int Index(ScrollAxis axis) {
    return static_cast<int>(axis);
}

LayoutAxis Direction(ScrollAxis axis) {
    return axis == ScrollAxis::VERTICAL ? LayoutAxis::Vertical : LayoutAxis::Horizontal;
}

} // namespace

void PaginatedScrollRect::OnWake() {
    _canvas = &Object().GetInParents<Canvas>();
}

Task PaginatedScrollRect::Start1(int iStartArena, std::vector<UiRect*> listRect) {
    PrepareLayout();
    GetChildren(listRect);
    co_await NextFrame();

    // Listeners hear the selection as it was first, then the starting page from `GotoPage`, if
    // there is such a page.
    SelectedPageChanged();
    _previousContentPosition = _content->AnchoredPosition();
    GotoPage(iStartArena);
    UpdateDistances();
    // Covers the whole distance at once, so the view opens on its page without a glide; the next
    // frame then finds it arrived.
    MoveContent(GetPaginatedElementToSnapTowards().distanceToCenter);
    isInit = true;
}

void PaginatedScrollRect::PrepareLayout() {
    // Noted here so that `OnFrame` does not take the initial axis for a change.
    _previousScrollAxis = _scrollAxis;
    auto* line = _content->Object().Find<LineLayout>();
    if (!line)
        line = &_content->Object().Add<LineLayout>(Direction(_scrollAxis));
    line->childAlignment = Vector2(0.5f);
    line->spacing = _layoutElementSpacing;
    line->controlsChildWidth = line->controlsChildHeight = false;
    _horizontalOrVerticalLayoutGroup = line;
    RebuildLayout(*_content);
}

void PaginatedScrollRect::GetChildren(const std::vector<UiRect*>& listRect) {
    _paginatedElements.clear();
    for (UiRect* page : listRect)
        _paginatedElements.push_back({page});
    UpdateDistances();
    OnPageAmountChanged.Raise(PaginatedElementsCount());
}

void PaginatedScrollRect::OnFrame() {
    if (!isInit)
        return;
    if (!_dragging) {
        UpdateDistances();
        MoveToCenter();
    }
    // The axis is a public field that may be set at any time, so a change is found by comparing.
    if (_scrollAxis != _previousScrollAxis)
        FollowAxisChange();
}

void PaginatedScrollRect::FollowAxisChange() {
    _horizontalOrVerticalLayoutGroup->direction = Direction(_scrollAxis);
    RebuildLayout(*_content);
    // `MoveContent` touches only the current axis, so an offset left along the old one would never
    // be taken back.
    _content->SetAnchoredPosition({});
    GotoPage(_selectedPageIndex);
    _previousScrollAxis = _scrollAxis;
}

void PaginatedScrollRect::GotoPage(int pageIndex) {
    if (!HasPage(pageIndex))
        return;
    _selectedPageIndex = pageIndex;
    PageChanged();
}

void PaginatedScrollRect::PageChanged() {
    _snappedPageReachedDestination = false;
    SelectedPageChanged();
}

void PaginatedScrollRect::SetIndexToSnapTowards(int index) {
    // With 5 pages, 9 becomes 4 and -3 becomes 0. Without pages the upper limit is -1 and the
    // outer `max` still gives 0, which `HasPage` then rejects.
    _selectedPageIndex = std::max(0, std::min(index, PaginatedElementsCount() - 1));
}

void PaginatedScrollRect::UpdateDistances() {
    // With this object in its parent's centre, a page 300 to the right gets -300: the content must
    // move left.
    for (PaginatedElement& page : _paginatedElements)
        page.distanceToCenter =
            Object().LocalPosition() - Object().WorldToLocal(page.rect->Object().Position());
}

void PaginatedScrollRect::MoveToCenter() {
    if (_snappedPageReachedDestination)
        return;
    if (PaginatedElementWithinMinimumSnapDistance(_selectedPageIndex, _scrollAxis)) {
        // Set before the event, so that a listener can call `GotoPage` and have its new journey go
        // on. It also keeps the event to one per arrival.
        _snappedPageReachedDestination = true;
        onPageArrivedAtSnappingPoint.Raise();
        return;
    }
    // At speed 10 and a frame of 0.02 s the share is 0.2, so 100 left becomes 80, then 64. The cap
    // at 1 keeps a long frame from overshooting.
    const float share = _snapType == SnapType::CLAMPED ? 1 : std::min(Time::Delta() * _snapSpeed, 1.0f);
    MoveContent(GetPaginatedElementToSnapTowards().distanceToCenter * share);
}

void PaginatedScrollRect::MoveContent(Vector2 offset) {
    Vector2 position = _content->AnchoredPosition();
    position[Index(_scrollAxis)] += offset[Index(_scrollAxis)];
    _content->SetAnchoredPosition(position);
}

int PaginatedScrollRect::GetClosestPaginatedElement() const {
    const auto closest = std::ranges::min_element(_paginatedElements, {}, [this](const auto& page) {
        return std::abs(page.distanceToCenter[Index(_scrollAxis)]);
    });
    return _paginatedElements.empty() ? -1 : static_cast<int>(closest - _paginatedElements.begin());
}

bool PaginatedScrollRect::PaginatedElementWithinMinimumSnapDistance(int pageIndex,
                                                                    ScrollAxis scrollAxis) const {
    return HasPage(pageIndex) &&
           std::abs((*this)[pageIndex].distanceToCenter[Index(scrollAxis)]) < _minimumSnapDistance;
}

PaginatedElement PaginatedScrollRect::GetPaginatedElementToSnapTowards() {
    if (!HasPage(_selectedPageIndex))
        return {};
    // A positive distance means that the page lies left of the centre, so `NEXT` gives it up for
    // the one after it; `PREVIOUS` mirrors this. Each call moves the selection by one page at
    // most, and not past the ends.
    const float distance = (*this)[_selectedPageIndex].distanceToCenter.x;
    if (_snapTowards == SnapTowards::NEXT && distance > 0)
        SetIndexToSnapTowards(_selectedPageIndex + 1);
    if (_snapTowards == SnapTowards::PREVIOUS && distance < 0)
        SetIndexToSnapTowards(_selectedPageIndex - 1);
    return (*this)[_selectedPageIndex];
}

void PaginatedScrollRect::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    // Lets the snapping resume on release, even if the same page is still the nearest.
    _snappedPageReachedDestination = false;
    OnStartDrag.Raise();
}

void PaginatedScrollRect::OnDrag(const PointerEvent& event) {
    // `OnFrame` leaves the distances alone during a drag, and `OnEndDrag` needs them to choose a
    // page.
    UpdateDistances();
    _previousContentPosition = _content->AnchoredPosition();

    const int axis = Index(_scrollAxis);
    const Vector2 movement = event.delta / _canvas->ScaleFactor();
    const float outwards = glm::sign(movement[axis]);
    const float bound = _content->SizeDelta()[axis] * 0.5f + endSlack;
    Vector2 position = _previousContentPosition;
    // Only movement away from the middle is held. For content 1000 long the bound is 505: at 510,
    // a further outward drag puts it back to 505, while an inward one gives -510 here and moves
    // freely.
    if (_endOfScrollBehaviour == EndOfScrollBehaviour::STOP && position[axis] * outwards >= bound) {
        position[axis] = bound * outwards;
        _content->SetAnchoredPosition(position);
    } else {
        MoveContent(movement);
    }
}

void PaginatedScrollRect::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    _selectedPageIndex = GetClosestPaginatedElement();
    // `OnBeginDrag` has cleared the arrival flag already, so the announcement is all that is left
    // to do. Without pages the index is -1 and nothing is announced.
    if (HasPage(_selectedPageIndex))
        SelectedPageChanged();
}

void PaginatedScrollRect::OnPointerClick(const PointerEvent& event) {
    if (_dragging)
        return;
    // Turns pixels into canvas units. On a screen 1080 wide at scale 2, a tap at 760 gives 110 and
    // steps forward; one at 720 gives 90, between the two reaches, and does nothing.
    const float fromCentre = (event.position.x - ScreenSize().x * 0.5f) / _canvas->ScaleFactor();
    if (fromCentre < -stepReach)
        PreviousPage();
    else if (fromCentre > stepReach)
        NextPage();
    else if (std::abs(fromCentre) < centreReach)
        OnClickCenter.Raise();
}

void PaginatedScrollRect::BindButtons() {
    if (_previousButton)
        _previousButton->onClick.Add(*this, [this] { PreviousPage(); });
    if (_nextButton)
        _nextButton->onClick.Add(*this, [this] { NextPage(); });
}

void PaginatedScrollRect::UnbindButtons() {
    for (Button* button : {PreviousButton(), NextButton()})
        if (button)
            button->onClick.Remove(*this);
}

void PaginatedScrollRect::ReplaceButton(Ref<Button>& field, Button* button) {
    // Must run while the field still holds the old button, or that button would keep its handler.
    UnbindButtons();
    field = button;
    // Otherwise `OnEnable` does the binding; doing it here as well would make one click step two
    // pages.
    if (IsRunning())
        BindButtons();
}

} // namespace cog
