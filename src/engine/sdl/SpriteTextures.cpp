/*
 * Turns SVG files into textures on demand and caches them per file under a byte limit. A request
 * loads the file, tries a raster of exactly the asked size, then falls back to a size step, and
 * gets the placeholder once the file is marked as failed. beginFrame() has to run once between
 * frames, because the frame number it advances drives both the eviction order and the count of
 * frames a size has stayed the same.
 */
#include "engine/sdl/SpriteTextures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/SvgRaster.h"

namespace eng {

namespace {

constexpr int kMinStep = 8;
constexpr int kMaxStep = 4096;

std::size_t bytesOf(int w, int h) {
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

bool fullyOpaque(SDL_Surface* s) {
    // ARGB8888 puts alpha in the top byte whatever the source format was. If the conversion fails
    // the answer is false, which only means the texture is drawn with blending.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return false;
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace

int SpriteTextures::stepAtLeast(float pixels) {
    // Negated so that NaN also lands on the smallest step. For 100 pixels, k is ceil(7.29) = 8 and
    // the step is 128; the small subtractions below keep rounding noise from lifting an exact step
    // to the next one.
    if (!(pixels > kMinStep)) return kMinStep;
    if (pixels >= kMaxStep) return kMaxStep;
    // kMinStep * sqrt(2)^k, rounded up to whole pixels.
    int k = static_cast<int>(std::ceil(2 * std::log2(pixels / kMinStep) - 1e-4));
    int step = static_cast<int>(std::ceil(kMinStep * std::pow(2.0, k / 2.0) - 1e-3));
    return std::clamp(step, kMinStep, kMaxStep);
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)) {}

SpriteTextures::~SpriteTextures() = default;

std::size_t SpriteTextures::textureCount() const {
    std::size_t n = 0;
    for (const auto& [path, f] : files_)
        n += f.steps.size() + f.exact.size();
    return n;
}

void SpriteTextures::beginFrame() {
    // Advanced before evict(), so rasters drawn in the frame just finished carry frame_ - 1 and
    // are spared.
    ++frame_;
    spentThisFrame_ = 0;
    if (bytes_ > byteLimit_) evict();
}

void SpriteTextures::clear() {
    files_.clear();
    bytes_ = 0;
}

void SpriteTextures::evict() {
    // Least recently used first, never what the last frame drew.
    struct Candidate {
        std::uint64_t lastUsed;
        File* file;
        bool exact;
        int step;
        Size size;
    };
    std::vector<Candidate> all;
    for (auto& [path, f] : files_) {
        for (auto& [step, r] : f.steps)
            if (r.lastUsed + 1 < frame_) all.push_back({r.lastUsed, &f, false, step, {}});
        for (auto& [size, r] : f.exact)
            if (r.lastUsed + 1 < frame_) all.push_back({r.lastUsed, &f, true, 0, size});
    }
    std::sort(all.begin(), all.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    for (const Candidate& c : all) {
        // Stops at three quarters, 192 MiB of the default 256, so a cache near its limit does not
        // have to evict again at once.
        if (bytes_ <= byteLimit_ * 3 / 4) break;
        if (c.exact) {
            auto it = c.file->exact.find(c.size);
            bytes_ -= bytesOf(it->second.width, it->second.height);
            c.file->exact.erase(it);
        } else {
            auto it = c.file->steps.find(c.step);
            bytes_ -= bytesOf(it->second.width, it->second.height);
            c.file->steps.erase(it);
        }
    }
}

SpriteTextures::File& SpriteTextures::file(const std::string& path) {
    File& f = files_[path];
    if (f.loaded) return f;
    // Set before reading, so a missing file is tried once and not again until clear() drops the
    // entry.
    f.loaded = true;
    std::filesystem::path full = contentDir_ / path;
    auto text = files::readAllText(full);
    if (!text) {
        f.failed = true;
        reportSpriteProblemOnce(path, eng::format("Sprite file not found: {0}", full.string()));
        return f;
    }
    f.svg = std::move(*text);
    Vec2 size;
    if (SpriteLibrary::parseSvgSize(f.svg, size)) {
        f.naturalW = size.x;
        f.naturalH = size.y;
    }
    return f;
}

bool SpriteTextures::rasterize(File& f, const std::string& path, int w, int h, Raster& out) {
    auto start = std::chrono::steady_clock::now();
    std::string error;
    SurfacePtr surface = rasterizeSvg(f.svg, w, h, error);
    TexturePtr texture;
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) error = SDL_GetError();
    }
    ++rasterCount_;
    if (!texture) {
        // Applies to the whole file: get() then gives the placeholder even for sizes rasterised
        // earlier.
        f.failed = true;
        reportSpriteProblemOnce(path, eng::format("Cannot draw sprite {0}: {1}", path, error));
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    out.texture = std::move(texture);
    out.width = surface->w;
    out.height = surface->h;
    out.opaque = fullyOpaque(surface.get());
    bytes_ += bytesOf(out.width, out.height);
    spentThisFrame_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

SpriteTextures::Raster* SpriteTextures::stepRaster(File& f, const std::string& path, int wanted) {
    // The wanted step, else the smallest cached one at most twice as large.
    auto it = f.steps.lower_bound(wanted);
    if (it != f.steps.end() && it->first <= 2 * wanted) return &it->second;
    // A file without any step is rasterised even over budget, since there is nothing else to show
    // for it.
    if (overBudget() && !f.steps.empty()) {
        // The nearest size this frame; the right one comes in a later frame.
        if (it == f.steps.end()) --it;
        return &it->second;
    }
    float longer = std::max(f.naturalW, f.naturalH);
    // A 200 x 100 image at step 128 becomes 128 x 64. The minimum of 1 keeps a very thin side from
    // rounding to zero.
    int w = std::max(1, static_cast<int>(std::lround(f.naturalW * wanted / longer)));
    int h = std::max(1, static_cast<int>(std::lround(f.naturalH * wanted / longer)));
    Raster r;
    if (!rasterize(f, path, w, h, r)) return nullptr;
    return &(f.steps[wanted] = std::move(r));
}

SpriteTextures::Raster* SpriteTextures::exactRaster(File& f, const std::string& path, Size size) {
    if (auto it = f.exact.find(size); it != f.exact.end()) return &it->second;
    Sighting& s = f.sightings[size];
    // Draws in frames 10, 11 and 12 count 1, 2 and 3. A second draw within one frame adds nothing,
    // and a skipped frame starts again at 1.
    s.frames = s.lastFrame + 1 == frame_ ? s.frames + 1 : s.lastFrame == frame_ ? s.frames : 1;
    s.lastFrame = frame_;
    // The entry stamped just above survives this pruning, so s stays valid.
    if (f.sightings.size() > 64) {
        std::erase_if(f.sightings,
                      [this](const auto& kv) { return kv.second.lastFrame + 1 < frame_; });
    }
    // Null here means "not yet" and sends get() to a step raster; a real failure is told apart by
    // f.failed.
    if (s.frames < kStableFrames || overBudget()) return nullptr;
    if (f.exact.size() >= kExactPerFile) {
        auto oldest = f.exact.begin();
        for (auto it = f.exact.begin(); it != f.exact.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        bytes_ -= bytesOf(oldest->second.width, oldest->second.height);
        f.exact.erase(oldest);
    }
    Raster r;
    if (!rasterize(f, path, size.first, size.second, r)) return nullptr;
    // If this raster is evicted later, the size has to be seen for kStableFrames frames again.
    f.sightings.erase(size);
    return &(f.exact[size] = std::move(r));
}

SpriteTextures::Texture SpriteTextures::placeholder() {
    if (!placeholder_) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        if (s) {
            SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
            placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        }
    }
    return {placeholder_.get(), 1, 1, true, true};
}

SpriteTextures::Texture SpriteTextures::use(Raster& r) {
    // A new raster starts with lastUsed 0, so without this stamp it would be the first to be
    // evicted.
    r.lastUsed = frame_;
    return {r.texture.get(), r.width, r.height, false, r.opaque};
}

SpriteTextures::Texture SpriteTextures::get(const Sprite& sprite, float pixelW, float pixelH) {
    File& f = file(sprite.path);
    if (f.failed) return placeholder();
    // Zero, negative, NaN and huge sizes fail this test and take the natural size.
    if (!(pixelW > 0 && pixelW < 1e6f)) pixelW = f.naturalW;
    if (!(pixelH > 0 && pixelH < 1e6f)) pixelH = f.naturalH;

    // Whole pixels, rounded up (a hair over a whole number is still that number).
    Size exactSize{static_cast<int>(std::ceil(pixelW - 0.01f)),
                   static_cast<int>(std::ceil(pixelH - 0.01f))};
    if (exactSize.first >= 1 && exactSize.second >= 1 && exactSize.first <= kMaxStep &&
        exactSize.second <= kMaxStep) {
        if (Raster* r = exactRaster(f, sprite.path, exactSize)) return use(*r);
        if (f.failed) return placeholder();
    }
    // The larger ratio, so neither side is rasterised too small. A 200 x 100 image drawn at 100 x
    // 100 has ratios 0.5 and 1, wants 200 on its longer side and gets step 256, a 256 x 128
    // raster.
    float scale = std::max(pixelW / f.naturalW, pixelH / f.naturalH);
    int wanted = stepAtLeast(scale * std::max(f.naturalW, f.naturalH));
    Raster* r = stepRaster(f, sprite.path, wanted);
    if (!r) return placeholder();
    return use(*r);
}

}  // namespace eng
