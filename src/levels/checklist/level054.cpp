// Grandma's jigsaw is in pieces all over the sitting room: under her hat, behind the curtain, in
// the music box and inside a balloon. Each piece is picked up, turned upright and set in its place.
// One piece is muddy and would spoil the picture: the paint bucket makes it as good as new.
#include <cmath>

#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level054 {

// Runs a jigsaw in which each piece must be turned and dragged onto its target. A piece goes
// through WaitForPieceTap, which enlarges it, and then WaitForPieceDrag, which snaps it in once
// InPlace agrees; the clean piece skips the first stage and is brought in by
// WaitForRepaintDirtyPiece. Placing the dirty piece loses, and placing all the others wins. Both
// set hasResult, which the waiting routines test so that no new step begins after the level is
// decided.
constexpr float kSnapAngle = 5;  // degrees
// Each tap turns a face by this much, so one lying 180 degrees off needs two taps. A face must
// start within kSnapAngle of a quarter turn from its target, or no number of taps will make it
// fit.
constexpr float kSmallTurn = -90;

// How far apart two angles are, the short way round: 359.99 and 0 are a hundredth apart.
float AngleApart(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

class Level054 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // The gap between two marker objects in the scene sets the snap radius: markers 30 units apart
    // let a piece snap from up to 30 units away.
    minDistance = (sampleTargetPosition->Position() - samplePiecePosition->Position()).Length();
    for (int i = 0; i < std::ssize(pieces); ++i) {
      // The clean piece has no small state to be tapped out of, so it waits for its drag from the
      // start.
      StartRoutine(pieces[i] == cleanPiece ? WaitForPieceDrag(i) : WaitForPieceTap(i));
      rotating.push_back(false);
    }
    key->OnStartDrag.Add(this, [this] {
      // The drag event can come again with every pick-up; once the first look is hidden, later
      // ones do nothing.
      if (!keyRenderBefore->IsActiveInHierarchy()) return;
      keyRenderBefore->Hide();
      keyRenderAfter->Show();
      Sfx(interactSound);
    });
    WarnOnPickUp(this, dirtyPiece, dialog, "lv54_dialog_dirty");
    Watch(WaitForHat(), WaitForBreakPiece(), WaitForCurtain(), WaitForRepaintDirtyPiece(),
          WaitForBalloon());
  }

  void ForceWin() override { _forceWin = true; }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || _win; });
  }

  Routine ShowWinEffect() override {
    // A skip sets only _forceWin, so it ends WaitForWin but shows no win scene.
    if (!_win) co_return;
    co_await Seconds(0.5f);
    winAnimation->Show();
    Sfx(sparkleSound);
    co_await Seconds(2.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(0.8f);
    loseAnimation->Show();
    Sfx(screamSound);
    co_await Seconds(3.5f);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(lastHintKey)); }

 private:
  void OnDeactivate() override { sounds.StopAll(); }
  void Sfx(const Sound& sound) { sounds.Play(sound); }

  // The pieces

  bool InPlace(int i) const {
    const Ref<TouchableObject> face = piecesTouchable[i];
    // The turn is read from the face and the place from the draggable piece, since taps spin one
    // and drags move the other. A face at 358 degrees over a target at 0 is 2 apart and fits; one
    // at 90 does not.
    return AngleApart(face->Rotation(), piecesTarget[i]->Rotation()) < kSnapAngle &&
           (pieces[i]->Position() - piecesTarget[i]->Position()).Length() <= minDistance;
  }

  // A piece lies small until it is first touched; that touch only picks it up.
  Routine WaitForPieceTap(int i) {
    const Ref<TouchableObject> face = piecesTouchable[i];
    co_await Until([&] { return face->isTouch() && !hasResult; });
    LogFinishAction(fmt::format("tap_small_piece_{}", i), StepType::Normal_Step);
    face->ResetState();
    // Both stay out of reach while the piece grows. The tap handler that turns the face is added
    // only by WaitForPieceDrag, after the growth, so the first touch cannot turn it.
    face->SetInteractable(false);
    Sfx(scaleSound);
    co_await ScaleTo(face, 1, 0.25f).SetEase(Ease::OutBack);
    pieces[i]->SetInteractable(true);
    face->SetInteractable(true);
    StartRoutine(WaitForPieceDrag(i));
  }

  void AddPieceListener(int i) {
    const Ref<TouchableObject> face = piecesTouchable[i];
    face->onTap = [this, i, face] {
      // A tap during a spin is dropped. Overlapping spins could leave the face between quarter
      // turns, where InPlace would refuse it.
      if (rotating[i]) return;
      rotating[i] = true;
      Sfx(rotatePieceSound);
      Spin(face, kSmallTurn, 0.1f).OnComplete([this, i] { rotating[i] = false; });
    };
    // While the piece is dragged, its target shows only where letting go would fit, as a preview
    // of the snap.
    pieces[i]->OnDragUpdate.Add(this, [this, i] { piecesTarget[i]->SetActive(InPlace(i)); });
  }

  Routine WaitForPieceDrag(int i) {
    AddPieceListener(i);
    const Ref<DraggableObject> piece = pieces[i];
    // Everything must hold at the same moment: the level undecided, the piece let go, and both
    // angle and distance within their limits.
    co_await Until([&] {
      return !hasResult && !piece->IsDragging() && !piece->IsReturnPosition() && InPlace(i);
    });
    piece->SetInteractable(false);
    piecesTouchable[i]->SetInteractable(false);
    // Shown again because a tap can change the fit without a drag update. The piece is about to
    // become its child, and would not be seen under a hidden target.
    piecesTarget[i]->Show();
    piece->SetParent(piecesTarget[i]);
    // Runs after SetParent, so {0, 0} means the centre of the target.
    MoveLocal(piece, {0, 0}, 0.5f).SetEase(Ease::InOutSine);
    if (piece == dirtyPiece) {
      LogFinishAction("complete_dirty_piece", StepType::Wrong_Step);
      // Returns below without ticking off a hint or adding to completePuzzleCount.
      hasResult = _lose = true;
      co_await Seconds(0.25f);
      Sfx(mysterySound);
      co_return;
    }
    LogFinishAction(fmt::format("complete_piece_{}", i), StepType::Key_Step);
    // Piece 0 ticks off lv54_hint_1. A number with no key in hintKeys, such as 11, is passed over
    // by TryRemoveHint.
    const std::string hint = fmt::format("lv54_hint_{}", i + 1);
    LogDebug("remove {}", hint);
    TryRemoveHint(hint);
    // The dirty piece never counts, hence one less than the size: with 11 pieces, the 10th placed
    // wins. The result is set before the wait below, so the win does not hang on the sound.
    if (++completePuzzleCount == std::ssize(pieces) - 1) hasResult = _win = true;
    co_await Seconds(0.25f);
    Sfx(dragPieceSound);
  }

  void TryRemoveHint(const std::string& hint) {
    if (hintKeys.Contains(hint)) hintKeys.TickOff(hint);
  }

  // What hides the pieces

  Routine WaitForHat() {
    co_await Until([this] { return (hat->isDoubleTap() || hat->isDrag()) && !hasResult; });
    Sfx(interactSound);
    hat->Hide();
    LogFinishAction("tap_hat", StepType::Normal_Step);
  }

  Routine WaitForCurtain() {
    co_await Until([this] {
      const Vec2 pull = curtain->lastDragVector;
      // Either direction is enough: a pull of (-3, 2) opens the curtain, while (-3, -2) does not.
      return (curtain->isDoubleTap() || (curtain->isDrag() && (pull.x > 0 || pull.y > 0))) &&
             !hasResult;
    });
    Sfx(interactSound);
    curtain->Hide();
    LogFinishAction("tap_curtain", StepType::Normal_Step);
  }

  Routine WaitForBreakPiece() {
    co_await Until([this] { return breakPiece->isDoubleTap() && !hasResult; });
    Sfx(interactSound);
    breakPiece->Hide();
    breakPieceDropAnimation->Show();
    LogFinishAction("tap_break_music_box", StepType::Normal_Step);
  }

  Routine WaitForBalloon() {
    co_await Until([this] { return HeldOver(key, ballonArea) && !hasResult; });
    Sfx(balloonSound);
    key->Hide();
    balloon->Hide();
    // The drop is an optional field, so a scene may leave it unset.
    if (balloonDrop) balloonDrop->Show();
    LogFinishAction("break_balloon", StepType::Normal_Step);
  }

  Routine WaitForRepaintDirtyPiece() {
    co_await Until([this] { return HeldOver(dirtyPiece, paintBucketArea) && !hasResult; });
    LogFinishAction("repaint_dirty_piece", StepType::Normal_Step);
    // Taken out of the player's hand. From here the clean piece stands in for it.
    dirtyPiece->Hide();
    Sfx(interactSound);
    co_await Move(paintBucket, paintBucketTarget->Position(), 0.5f);
    // The shake is not awaited. It runs beside the two half-second waits, with the paint sound
    // between them.
    ShakePosition(paintBucket, 1, {5, 5}, {.vibrato = 20, .randomness = 90, .fadeOut = true});
    co_await Seconds(0.5f);
    Sfx(paintSound);
    co_await Seconds(0.5f);
    cleanPiece->Show();
    co_await Move(cleanPiece, cleanPieceTarget->Position(), 0.5f);
    // Enabled only after the move has ended, so that a drag does not compete with it. The moves
    // and waits add up to 2 seconds from the hiding of the dirty piece.
    cleanPiece->SetInteractable(true);
  }

  FIELD(Refs<DraggableObject>, pieces);
  FIELD(Refs<TouchableObject>, piecesTouchable);  // by the same index: the face that turns
  FIELD(Refs<Object>, piecesTarget);              // the muddy and the clean piece share a slot
  FIELD(Ref<DraggableObject>, dirtyPiece);
  FIELD(Ref<DraggableObject>, cleanPiece);
  FIELD(Ref<Object>, samplePiecePosition);  // how near its slot a piece snaps
  FIELD(Ref<Object>, sampleTargetPosition);
  FIELD(Ref<Object>, cleanPieceTarget);
  FIELD(Ref<Object>, paintBucketTarget);
  FIELD(Ref<Object>, paintBucket);
  FIELD(Ref<Area>, paintBucketArea);

  FIELD(Ref<TouchableObject>, hat);
  FIELD(Ref<TouchableObject>, curtain);
  FIELD(Ref<TouchableObject>, breakPiece);  // the music box
  FIELD(Ref<Object>, breakPieceDropAnimation);
  FIELD(Ref<DraggableObject>, key);
  FIELD(Ref<Object>, keyRenderBefore);
  FIELD(Ref<Object>, keyRenderAfter);
  FIELD(Ref<Object>, balloon);
  FIELD(Ref<Area>, ballonArea);
  OPTIONAL_FIELD(Ref<Object>, balloonDrop);  // what was inside falls out
  FIELD(Ref<LevelDialog>, dialog);

  FIELD(Ref<Object>, winAnimation);
  FIELD(Ref<Object>, loseAnimation);

  FIELD(Sound, sparkleSound);
  FIELD(Sound, mysterySound);
  FIELD(Sound, screamSound);
  FIELD(Sound, rotatePieceSound);
  FIELD(Sound, dragPieceSound);
  FIELD(Sound, scaleSound);
  FIELD(Sound, interactSound);
  FIELD(Sound, paintSound);
  FIELD(Sound, balloonSound);

  // Key n is the hint for the piece of index n - 1.
  ToDoList<std::string> hintKeys{{"lv54_hint_1", "lv54_hint_1"}, {"lv54_hint_2", "lv54_hint_2"},
                                 {"lv54_hint_3", "lv54_hint_3"}, {"lv54_hint_4", "lv54_hint_4"},
                                 {"lv54_hint_5", "lv54_hint_5"}, {"lv54_hint_6", "lv54_hint_6"},
                                 {"lv54_hint_7", "lv54_hint_7"}, {"lv54_hint_8", "lv54_hint_8"},
                                 {"lv54_hint_9", "lv54_hint_9"}, {"lv54_hint_10", "lv54_hint_10"}};
  const std::string lastHintKey = "lv54_hint_default";

  // One flag per piece, by the same index as pieces; true while its face is spinning.
  std::vector<bool> rotating;
  // An upper limit, despite the name: InPlace accepts any distance up to and including it.
  float minDistance = 0;
  int completePuzzleCount = 0;
  bool hasResult = false;  // set with _win or _lose; a skip leaves it false
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level054);

}  // namespace quandrel::level054
