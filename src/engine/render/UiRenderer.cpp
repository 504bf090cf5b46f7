/*
 * Gathers the live canvases into one triangle batch per frame and draws that batch with OpenGL.
 * Render picks and sorts the outermost canvases, Walk descends each tree and adds its images and
 * texts, and Draw uploads the vertices and issues one draw call per run. Sprite and text textures
 * are cached between frames; the lookups that fill the caches happen during the walk, and Sweep
 * drops stale entries before it. The frame counter ties these together, dating each text's last
 * use.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Shaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// A text not drawn for this many frames gives its texture back.
constexpr std::uint64_t kForgetTextAfterFrames = 300;
// With the limit of 300 above, a text's texture goes 301 to 420 frames after its last use.
constexpr std::uint64_t kSweepEveryFrames = 120;
// Two floats of position, two of uv and four of colour; the constructor asserts that the batch's
// vertex has this size.
constexpr int kVertexFloats = 8;

// Slot index in the high half, generation in the low: index 2, generation 5 gives 0x200000005. A
// later object in the same slot with another generation gets its own cache entry.
std::uint64_t KeyOf(const Object& o) {
  return std::uint64_t{o.slotIndex()} << 32 | o.slotGeneration();
}

// Leaves the new texture bound. The linear minifying filter is required, not just nicer: GL's
// default expects mipmaps, and none are made here.
GLuint NewTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

// Allocates storage anew each time, so a texture name can be refilled with a picture of another
// size.
void Upload(GLuint texture, int width, int height, const void* rgba) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Rectangles that don't meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10, width 0. glScissor rejects negative sizes.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// Where a block of `size` pixels sits in `rect` for `anchor`, on whole pixels (texels on pixels
/// keep the text sharp).
Vec2 Aligned(Rect rect, Vec2 size, TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3;  // left, centre, right
  const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
  const float x = rect.x + (rect.width - size.x) * 0.5f * static_cast<float>(column);
  // Rows count from the top but y grows upwards, hence the 1 minus. In a rectangle 100 high, a
  // block of 20 sits 80, 40 or 0 above the bottom for rows 0, 1 and 2.
  const float y = rect.y + (rect.height - size.y) * (1.0f - 0.5f * static_cast<float>(row));
  return {std::round(x), std::round(y)};
}

// Matches the dynamic type itself, so a component of a class derived from T gives null.
template <class T>
const T* Exactly(const Component& c) {
  return typeid(c) == typeid(T) ? static_cast<const T*>(&c) : nullptr;
}
}  // namespace

UiRenderer::UiRenderer() {
  if (!shader_.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) {
    Log::Write("UI renderer: shader unavailable; the interface is not drawn");
  }
  screenUniform_ = shader_.Uniform("uScreen");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array records the buffer bound at each glVertexAttribPointer call, so vbo_ must be
  // bound first. In the stride of 32 bytes, uv starts at byte 8 and colour at byte 16.
  const GLsizei stride = kVertexFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  static_assert(sizeof(UiBatch::Vertex) == kVertexFloats * sizeof(float));

  // One white texel lets shapes without a sprite go through the same textured path as the others.
  white_ = NewTexture();
  const std::uint32_t white = 0xFFFFFFFFu;
  Upload(white_, 1, 1, &white);
  roots_.reserve(16);
}

// The maps hold bare GL names, which nothing else frees; the context must still be current here.
UiRenderer::~UiRenderer() {
  for (auto& [key, entry] : texts_)
    glDeleteTextures(1, &entry.texture);
  for (auto& [key, entry] : sprites_)
    glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::Render(int width, int height) {
  stats_ = Stats{};
  ++frame_;
  // Runs before the early return, so the caches shrink even while no interface is drawn.
  if (frame_ % kSweepEveryFrames == 0) Sweep();
  UiSystem* ui = UiSystem::Active();
  if (!ui || !shader_.ready() || width <= 0 || height <= 0) return;
  ui->UpdateLayout();

  // Outermost canvases only: a canvas inside another is drawn as part of its tree.
  roots_.clear();
  const auto& canvases = ui->canvases();
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    const Canvas* canvas = canvases[i];
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    bool nested = false;
    // An ancestor canvas counts even when disabled, so switching off an outer canvas also hides
    // the canvases inside it.
    for (const Transform* t = canvas->transform().parent(); t && !nested; t = t->parent()) {
      nested = t->gameObject().GetComponent<Canvas>() != nullptr;
    }
    if (!nested) roots_.push_back({canvas, canvas->sortingOrder, i});
  }
  // std::sort is not stable; the index makes canvases of equal order keep their place in the UI
  // system's list.
  std::sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) {
    return a.order != b.order ? a.order < b.order : a.index < b.index;
  });

  batch_.Clear();
  for (const Root& root : roots_)
    Walk(root.canvas->transform(), false, Rect{});
  Draw(width, height);
}

// The clip is passed by value: a scroll view narrows it for its own descendants, while its
// siblings keep the parent's.
void UiRenderer::Walk(const Transform& node, bool clipped, Rect clip) {
  const GameObject& go = node.gameObject();
  if (!go.activeSelf()) return;
  for (const auto& c : go.components()) {
    // Checked before anything is added, because a disabled canvas hides its whole subtree, the
    // node's own images included.
    if (const Canvas* canvas = Exactly<Canvas>(*c); canvas && !canvas->enabled()) return;
  }
  // Set again at each node, since an earlier sibling's subtree may have left a narrower clip in
  // the batch.
  batch_.SetClip(clipped, clip);
  for (const auto& c : go.components()) {
    if (const Image* image = Exactly<Image>(*c); image && image->enabled()) AddImage(*image);
    if (const Text* text = Exactly<Text>(*c); text && text->enabled()) AddText(*text);
  }
  // A scroll view shows its content only inside its view.
  for (const auto& c : go.components()) {
    if (const ScrollRect* scroll = Exactly<ScrollRect>(*c); scroll && scroll->enabled()) {
      // Comes after the node's own image and text, which therefore ignore this view. Nested scroll
      // views show only the overlap of their views.
      clip = clipped ? Intersect(clip, scroll->viewRect()) : scroll->viewRect();
      clipped = true;
    }
  }
  for (const Transform* child : node.children())
    Walk(*child, clipped, clip);
}

void UiRenderer::AddImage(const Image& image) {
  if (image.color.w <= 0) return;
  const Rect rect = image.screenRect();
  const GLuint texture = image.sprite && image.sprite->hasPixels() ? SpriteTexture(image.sprite) : white_;
  batch_.AddFill(texture, rect, image.color, image.fillMethod, image.fillAmount());
}

void UiRenderer::AddText(const Text& text) {
  if (text.text.empty() || text.color.w <= 0) return;
  const ScreenPlacement place = RectTransform::Place(text.gameObject());
  // A font size of 20 at a vertical scale of 1.5 is rasterised at 30 pixels.
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * place.scale.y));
  const int wrapWidth = static_cast<int>(std::floor(place.rect.width));
  if (pixelSize <= 0) return;
  const TextEntry* entry = TextTexture(text, pixelSize, wrapWidth);
  if (!entry) return;
  ++stats_.texts;
  const Vec2 size(static_cast<float>(entry->width), static_cast<float>(entry->height));
  const Vec2 at = Aligned(place.rect, size, text.alignment);
  // The quad takes the bitmap's size, not the rectangle's, so one texel covers one pixel. Colour
  // is applied here, so changing it needs no new bitmap.
  batch_.AddQuad(entry->texture, {at.x, at.y, size.x, size.y}, {0, 0}, {1, 1}, text.color);
}

// Pixels are uploaded once per sprite object, so a sprite must not change while it lives. The
// caller has checked that it has pixels.
GLuint UiRenderer::SpriteTexture(const std::shared_ptr<const Sprite>& sprite) {
  SpriteEntry& entry = sprites_[sprite.get()];
  // A new sprite at the address of a dead one gets its own pixels.
  if (!entry.texture || entry.sprite.expired()) {
    if (!entry.texture) entry.texture = NewTexture();
    entry.sprite = sprite;
    Upload(entry.texture, sprite->width, sprite->height, sprite->rgba.data());
  }
  return entry.texture;
}

const UiRenderer::TextEntry* UiRenderer::TextTexture(const Text& text, int pixelSize, int wrapWidth) {
  TextEntry& entry = texts_[KeyOf(text)];
  entry.lastFrame = frame_;
  const bool same = entry.texture && entry.text == text.text && entry.pixelSize == pixelSize &&
                    entry.wrapWidth == wrapWidth && entry.bold == text.bold &&
                    entry.alignment == text.alignment;
  // Width 0 marks a text that could not be rasterised; with the same inputs it is not tried again
  // every frame.
  if (same) return entry.width > 0 ? &entry : nullptr;
  entry.text = text.text;
  entry.pixelSize = pixelSize;
  entry.wrapWidth = wrapWidth;
  entry.bold = text.bold;
  entry.alignment = text.alignment;
  if (!entry.texture) entry.texture = NewTexture();
  // Cleared before rasterising, so that a failure leaves the mark tested above.
  entry.width = entry.height = 0;
  if (!rasterizer_.Render(text.text, pixelSize, text.bold, wrapWidth, text.alignment, bitmap_))
    return nullptr;
  entry.width = bitmap_.width;
  entry.height = bitmap_.height;
  Upload(entry.texture, bitmap_.width, bitmap_.height, bitmap_.rgba.data());
  ++stats_.textUploads;
  return &entry;
}

// At frame 720, a text last used in frame 400 is freed (320 > 300) and one from frame 420 is kept.
// Sprites go by lifetime instead: the weak pointer doesn't keep them alive, and a live sprite
// keeps its texture even when not drawn.
void UiRenderer::Sweep() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastFrame > kForgetTextAfterFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.sprite.expired()) {
      glDeleteTextures(1, &it->second.texture);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
}

void UiRenderer::Draw(int width, int height) {
  const auto& vertices = batch_.vertices();
  if (vertices.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = vertices.size() * sizeof(UiBatch::Vertex);
  if (bytes > vboBytes_) {
    // At least doubling keeps reallocations rare: from 3200 bytes, a need of 3840 gives 6400, a
    // need of 9600 gives 9600.
    vboBytes_ = std::max(bytes, vboBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());

  // The batch's order alone decides what lies on top, so depth is neither tested nor written.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of ONE so that an opaque target stays opaque: half-transparent
  // over 1 gives 0.5 + 0.5 = 1, where SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.Use();
  glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  for (const UiBatch::Run& run : batch_.runs()) {
    if (run.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // glScissor counts from the bottom-left, as the batch does, so y needs no flip.
      glScissor(static_cast<GLint>(std::floor(run.clip.x)), static_cast<GLint>(std::floor(run.clip.y)),
                static_cast<GLsizei>(std::ceil(run.clip.width)),
                static_cast<GLsizei>(std::ceil(run.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    ++stats_.drawCalls;
  }
  // The scissor and the depth mask also limit glClear, so both must be reset before the next frame
  // clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine
