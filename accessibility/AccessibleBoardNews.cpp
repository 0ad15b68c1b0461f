// Which cells of the board a turn changed and where its selection went, told to assistive technology once the turn is shown.
#include "AccessibleBoardNews.h"

#include "AccessibleBoard.h"

#include <QAccessible>
#include <utility>

TBoardNews::TBoardNews(QWidget* grid, const TAccessibleAnnouncer& announcer) : Grid(grid), Announcer(announcer)
{
}

TBoardNews::TNews TBoardNews::Of(const TTurn& turn)
{
    TNews news;
    std::vector<bool> changed(std::size_t(Side * Side), false);
    std::int32_t selection = SelectionTold;
    const auto change = [&](std::int32_t cell) {
        if (cell >= 0 && std::size_t(cell) < changed.size())
            changed[std::size_t(cell)] = true;
    };
    // Every kind of event is named: one added must be weighed here for what it changes on the board.
    struct TVisit {
        TBoardNews& News;
        TNews& Told;
        std::vector<bool>& Changed;
        std::int32_t& Selection;
        decltype(change)& Change;
        void operator()(const TBoardResized& e)
        {
            // The same level again keeps its cells: the reset before told which of them were emptied.
            if (e.N == News.Side)
                return;
            Told.Resized = News.Side != 0;
            News.Side = e.N;
            Changed.assign(std::size_t(e.N * e.N), false);
            Selection = News.SelectionTold = -1;
        }
        void operator()(const TGameReset& e)
        {
            for (const std::int32_t cell : e.Emptied)
                Change(cell);
            Selection = -1;
        }
        void operator()(const TGameStarted&) {}
        void operator()(const TNextColoursChanged&) {}
        void operator()(const TCellPressed&) {}
        void operator()(const TPressWithdrawn&) {}
        void operator()(const TPressRefused&) {}
        void operator()(const TBallSelected& e) { Selection = e.Cell; }
        void operator()(const TMoveStarted&) { Selection = -1; }
        void operator()(const TBallStepped& e)
        {
            Change(e.From);
            Change(e.To);
        }
        void operator()(const TRunCleared& e)
        {
            for (const std::int32_t cell : e.Cells)
                Change(cell);
        }
        void operator()(const TBallDealt& e) { Change(e.Cell); }
        void operator()(const TTurnEnded&) {}
        void operator()(const TGameOver&) {}
    };
    TVisit visit{*this, news, changed, selection, change};
    for (const TGameEvent& event : turn)
        std::visit(visit, event);
    const std::int32_t told = std::exchange(SelectionTold, selection);
    if (news.Resized)
        return news;
    for (std::size_t cell = 0; cell < changed.size(); ++cell)
        if (changed[cell])
            news.Cells.push_back(std::int32_t(cell));
    if (selection != told) {
        news.Deselected = told;
        news.Selected = selection;
    }
    return news;
}

void TBoardNews::TurnShown(const TTurn& turn)
{
    const TNews news = Of(turn);
    if (!Grid || !Announcer.Listens())
        return;
    if (auto* board = dynamic_cast<TAccessibleBoard*>(QAccessible::queryAccessibleInterface(Grid)))
        board->TellNews(news, Announcer.Tell());
}
