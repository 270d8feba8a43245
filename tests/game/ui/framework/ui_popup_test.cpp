/*
 * Runs popups inside a started game and checks who fills them, who hears their commands and what
 * closing sets off. MakePopup starts the game and adds a greeting dialog to its scene, and a
 * Source then writes its own name into the message and logs the commands it receives. Other tests
 * cover closers that destroy their object, the info popup and a delayed toggle. Changes to the
 * configuration come before the game is started.
 */
#include "game/ui/framework/ui_popup.h"

#include "game/app/tutorial.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_close_on_click.h"
#include "game/ui/framework/ui_loading_screen.h"
#include "game/ui/framework/ui_toggle.h"
#include "kit/core/qn_object_recycler.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;

class Source final : public SceneBehaviour, public UIPopupDataSource {
 public:
  std::vector<std::string> Commands;

  // The source's object name becomes the message, which tells the tests whose turn it was to fill
  // the popup.
  void RefreshUIPopup(UIPopup&, UIRoot& root) override { root.UISetText("message", Object().Name()); }
  void OnPopupUIEvent(std::string_view command, bool) override { Commands.emplace_back(command); }
};

class Popups : public RunningGame {
 protected:
  static Source& SourceNamed(std::string name) { return SceneObject::Create(std::move(name)).Add<Source>(); }

  UIPopup& MakePopup() {
    Play();
    const Widget dialog = Dialog("Greeting", {Text("message"), GoButton("bye") | Sends("close")}) | Popup();
    // Placed beside the loading screen, under the same parent. That screen may be switched off at
    // this point, so the search includes inactive objects.
    return *dialog.Instantiate(Scene::Current().Find<UILoadingScreen>(Search::kIncludingInactive)->Object().Parent())
                .Find<UIPopup>();
  }
};

TEST_F(Popups, AreFilledAndHeardByTheirLatestSource) {
  UIPopup& popup = MakePopup();
  Source& first = SourceNamed("first");
  Source& second = SourceNamed("second");
  popup.Show(first);
  game->Wait(1);
  // Shown again without being closed first: the second source has to replace the first both for
  // the text and for the commands.
  popup.Show(second);
  game->RunFrame();
  EXPECT_EQ(game->TextOf("message"), "second");

  game->TapWidget("bye");
  EXPECT_THAT(first.Commands, ElementsAre());
  EXPECT_THAT(second.Commands, ElementsAre("close"));
  EXPECT_FALSE(popup.Object().IsActive());
}

TEST_F(Popups, ReportOpeningAndClosingButNotHiding) {
  // Two steps that wait for the opening and then the closing of this popup make the reports
  // visible, as a step gives way to the next once its action is reported.
  Edit(kGlobal, "shortArrow: {}", R"(shortArrow:
    opened: {gameScene: other, subSteps: [{solveActionId: POPUP_OPEN, solveActionSubId: Greeting}]}
    closed: {gameScene: other, subSteps: [{solveActionId: POPUP_CLOSE, solveActionSubId: Greeting}]})");
  UIPopup& popup = MakePopup();
  const auto awaited = [] { return Context().Tutorial->GetCurrentTutorialStepId().value_or("nothing"); };
  EXPECT_EQ(awaited(), "opened");
  popup.Show(nullptr);
  popup.Hide();
  // Hide has taken the popup away, yet the step that waits for a closing is still open.
  EXPECT_EQ(awaited(), "closed");
  // The popup is already hidden and its button cannot be tapped, so the command is handed to the
  // closer directly.
  popup.Object().Find<UICloseOnClick>()->OnUIEvent("close", true);
  EXPECT_EQ(awaited(), "nothing");
}

TEST_F(Popups, ThatCloseByDestroyingGoBackToTheRecyclerIfTheyCameFromIt) {
  Play();
  const Widget note = Box("note") | With<UICloseOnClick>([](UICloseOnClick& closer) {
                        closer.Type = UICloseOnClick::CloseType::DESTROY;
                      });
  const Ref<SceneObject> plain = note.Instantiate();
  // Made from the same description as the plain one but fetched from the recycler, which is the
  // difference the closer has to notice.
  const Ref<SceneObject> recycled = QNObjectRecycler::Instance()->GetObject(note, true);
  for (const Ref<SceneObject>& object : {plain, recycled}) object->Find<UICloseOnClick>()->OnPointerClick({});
  game->RunFrame();
  // A Ref turns false once its object is gone. The recycled object is instead handed out again by
  // the next GetObject.
  EXPECT_FALSE(plain);
  EXPECT_EQ(&QNObjectRecycler::Instance()->GetObject(note, true), recycled.Get());
}

TEST_F(Popups, TheInfoPopupShowsItsMessageUntilItIsClosed) {
  Play();
  Context().ShowInfo("no_such_key");
  game->Wait(1);
  // The key has no translation, so the key itself appears as the text.
  EXPECT_EQ(game->TextOf("info"), "no_such_key");
  game->TapWidget("close");
  EXPECT_FALSE(Context().IsAnyPopupOpen());
}

TEST_F(Popups, AToggleFlipsItsObjectsAMomentLater) {
  Play();
  UIToggle& toggle = SceneObject::Create().Add<UIToggle>();
  // One object starts active and the other inactive, so a flip is visible in both directions.
  toggle.Objects = {SceneObject::Create(), (Template("off") | Inactive()).Instantiate()};
  game->Wait(1);
  toggle.Toggle();
  // Nothing has changed directly after the call; the flip follows within the next 0.1 seconds.
  EXPECT_TRUE(toggle.Objects[0]->IsActive());
  game->Wait(0.1);
  EXPECT_FALSE(toggle.Objects[0]->IsActive());
  EXPECT_TRUE(toggle.Objects[1]->IsActive());
  EXPECT_EQ(Events("funnel-analytics", "B_111_1st_Time_Open_SkillTree").size(), 1u);
}

}  // namespace
}  // namespace pomvel::game
