#pragma once

#include <string>
#include <vector>

namespace htmlbtns::bench {

// Each benchmark is named "<figure>/<caption>"; the table looks them up so.
namespace figure {
inline constexpr const char* OurPaint = "ours.first-paint";
inline constexpr const char* OurRepaint = "ours.repaint";
inline constexpr const char* OurWindowPaint = "ours.window-first-paint";
inline constexpr const char* OurMeasure = "ours.measure";
inline constexpr const char* OurHitOver = "ours.hit.over";
inline constexpr const char* OurHitBeside = "ours.hit.beside";
inline constexpr const char* QtPaint = "qt.first-paint";
inline constexpr const char* QtRepaint = "qt.repaint";
inline constexpr const char* QtMeasure = "qt.measure";
inline constexpr const char* QtHitOver = "qt.hit.over";
inline constexpr const char* QtHitBeside = "qt.hit.beside";
inline constexpr const char* FloorPaint = "floor.paint";
inline constexpr const char* GrowthMeasure = "growth.measure";
inline constexpr const char* GrowthPaint = "growth.paint";
inline constexpr const char* OurLongLabel = "ours.long-label";
inline constexpr const char* QtLongLabel = "qt.long-label";
inline constexpr const char* OurPictureDecode = "ours.picture.decode";
inline constexpr const char* OurPictureDraw = "ours.picture.draw";
inline constexpr const char* QtPictureDecode = "qt.picture.decode";
inline constexpr const char* QtPictureDraw = "qt.picture.draw";
inline constexpr const char* OurWindowCreatePaint = "ours.window.create-paint";
inline constexpr const char* QtWindowCreatePaint = "qt.window.create-paint";
inline constexpr const char* OurWindowMemory = "ours.window.memory";
inline constexpr const char* QtWindowMemory = "qt.window.memory";

inline constexpr const char* OurHostilePaint = "ours.hostile.paint";

// The dialog of widgets, named "<figure>/<side>/<device pixel ratio>".
inline constexpr const char* DialogCreatePaint = "dialog.create-paint";
inline constexpr const char* DialogResize = "dialog.resize";
inline constexpr const char* DialogMouseMove = "dialog.mouse-move";
inline constexpr const char* DialogMemory = "dialog.memory";

// One caption seen for the first time with the fonts already resolved.
inline constexpr const char* OurUnseenWords = "ours.unseen-words";
inline constexpr const char* QtUnseenWords = "qt.unseen-words";
} // namespace figure

// The sides of the dialog figures.
inline constexpr const char* kOurDialog = "markup widgets";
inline constexpr const char* kQtDialog = "Qt buttons and labels";

// Figures that a benchmark reports as a counter beside its time.
namespace counter {
inline constexpr const char* KilobytesPerWindow = "kB/window";
inline constexpr const char* KilobytesPerDialog = "kB/dialog";
} // namespace counter

inline std::string BenchName(const std::string& figure, const std::string& caption) { return figure + "/" + caption; }

// Registration, one file per side.
void RegisterOurBenchmarks();
void RegisterRichTextBenchmarks();
void RegisterFloorBenchmarks();
void RegisterGrowthBenchmarks();
void RegisterPictureBenchmarks();
void RegisterWindowBenchmarks();
void RegisterCaptionPictureBenchmarks();
void RegisterRadioGroupBenchmarks();
void RegisterDialogBenchmarks();
// Saves both dialogs, wide and narrow, at device pixel ratios 1 and 2, as
// PNG files in folder (dialog-ours-460-1.png, ...), to look at side by side.
void SaveDialogPictures(const std::string& folder);
void RegisterUnseenWordsBenchmarks();

// How many components the demonstration window holds today.
int OurWindowComponentCount();

// The caption with a picture, which ours draws from a picture container and Qt
// from a resource of the document.
inline constexpr const char* kPictureCaptionName = "a 32x32 picture, middle-aligned, and text";
// Captions of pictures and lists written to be slow, painted from empty caches.
const std::vector<std::string>& HostilePictureCaseNames();

// The pictures' captions, in the order they are registered.
const std::vector<std::string>& PictureCaseNames();

} // namespace htmlbtns::bench
