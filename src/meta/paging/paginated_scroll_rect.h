#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace cog {

class Button;
class Canvas;
class LineLayout;

/// Whether a page glides to the centre or jumps there.
enum class SnapType { ELASTIC = 0, CLAMPED = 1 };
enum class SnapTowards { CLOSEST = 0, PREVIOUS = 1, NEXT = 2 };
/// Whether a drag is held at the content's ends or goes on beyond them.
enum class EndOfScrollBehaviour { STOP = 0, ELASTIC = 1 };
/// Also the index of that coordinate in a vector.
enum class ScrollAxis { HORIZONTAL = 0, VERTICAL = 1 };

/// One page of a paged view.
struct PaginatedElement {
    UiRect* rect = nullptr;
    /// How far the content must move to bring the page to the centre.
    Vector2 distanceToCenter;
};

/// A row or column of pages to drag, which comes to rest with one page in its centre. A tap beside the centre
/// steps one page. Its object belongs in the centre of its parent.
class PaginatedScrollRect : public UiElement, public IDragHandler, public IClickHandler {
public:
    void OnWake() override;
    void OnEnable() override { BindButtons(); }
    void OnDisable() override { UnbindButtons(); }
    void OnFrame() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Takes the pages, and a frame later, when they are laid out, centres page `iStartArena`.
    void Init(int iStartArena, std::vector<UiRect*> listRect) {
        Run(Start1(iStartArena, std::move(listRect)));
    }
    void GetChildren(const std::vector<UiRect*>& listRect);

    /// These three do nothing when there is no such page.
    void GotoPage(int pageIndex);
    void NextPage() { GotoPage(_selectedPageIndex + 1); }
    void PreviousPage() { GotoPage(_selectedPageIndex - 1); }
    /// Announces the selected page and sets it moving.
    void PageChanged();
    void SelectedPageChanged() { OnSelectedPageChanged.Raise(_selectedPageIndex); }

    void UpdateDistances();
    /// One frame of snapping.
    void MoveToCenter();
    /// The first of the nearest pages; -1 when there are none.
    int GetClosestPaginatedElement() const;
    bool PaginatedElementWithinMinimumSnapDistance(int pageIndex, ScrollAxis scrollAxis) const;
    /// Moves the selection on, unannounced, if `_snapTowards` asks for it. An empty element without pages.
    PaginatedElement GetPaginatedElementToSnapTowards();

    int PaginatedElementsCount() const { return static_cast<int>(_paginatedElements.size()); }
    const PaginatedElement& operator[](int index) const { return _paginatedElements.at(index); }
    Vector2 PreviousContentPosition() const { return _previousContentPosition; }

    float SnapSpeed() const { return _snapSpeed; }
    void SetSnapSpeed(float speed) { _snapSpeed = std::clamp(speed, 1.0f, 100.0f); }
    int IndexToSnapTowards() const { return _selectedPageIndex; }
    /// Selects the nearest page that there is, unannounced.
    void SetIndexToSnapTowards(int index);

    /// The optional step buttons.
    Button* NextButton() const { return _nextButton.Get(); }
    Button* PreviousButton() const { return _previousButton.Get(); }
    void SetNextButton(Button* button) { ReplaceButton(_nextButton, button); }
    void SetPreviousButton(Button* button) { ReplaceButton(_previousButton, button); }

    SnapType _snapType{};
    SnapTowards _snapTowards{};
    EndOfScrollBehaviour _endOfScrollBehaviour{};
    ScrollAxis _scrollAxis{};
    /// Nearer to the centre than this, a page has arrived.
    float _minimumSnapDistance = 0.01f;
    bool _dragging = false;
    bool _snappedPageReachedDestination = false;
    float _layoutElementSpacing = 0;
    LineLayout* _horizontalOrVerticalLayoutGroup = nullptr;
    /// What moves and holds the pages, and what it is seen through.
    UiRect* _content = nullptr;
    UiRect* _viewport = nullptr;

    Event<int> OnSelectedPageChanged;
    Event<int> OnPageAmountChanged;
    Event<> OnStartDrag;
    Event<> onPageArrivedAtSnappingPoint;
    Event<> OnClickCenter;

private:
    Task Start1(int iStartArena, std::vector<UiRect*> listRect);
    void PrepareLayout();
    void FollowAxisChange();
    bool HasPage(int index) const { return index >= 0 && index < PaginatedElementsCount(); }
    /// Moves the content by the part of `offset` that lies along the axis.
    void MoveContent(Vector2 offset);

    void BindButtons();
    void UnbindButtons();
    void ReplaceButton(Ref<Button>& field, Button* button);

    /// The share of the remaining distance that a glide covers in a second.
    float _snapSpeed = 10;
    int _selectedPageIndex = 0;
    Vector2 _previousContentPosition;
    Ref<Button> _nextButton;
    Ref<Button> _previousButton;
    std::vector<PaginatedElement> _paginatedElements;
    ScrollAxis _previousScrollAxis{};
    Canvas* _canvas = nullptr;
    bool isInit = false;
};

} // namespace cog
