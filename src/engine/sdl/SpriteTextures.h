#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/sdl/SdlLibraries.h"

namespace eng {

// Textures of the game's sprites, rasterised from their SVG files and cached.
//
// Each file is rasterised in size steps (a factor sqrt 2 apart on the longer side), and a
// raster up to twice the wanted size is reused, so a sprite whose size animates does not
// rasterise every frame. A sprite drawn at the same pixel size for a few frames in a row also
// gets a raster of exactly that size, which draws crisp and copies pixel for pixel (the
// software renderer's fastest path). A frame spends at most a budget of time on new rasters of
// files that already have one. A file that cannot be drawn gives one logged error and a
// magenta square.
class SpriteTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool placeholder = false;
        bool opaque = false;  // no transparent pixel: may be copied without blending
    };

    SpriteTextures(SDL_Renderer* renderer, std::filesystem::path contentDir);
    ~SpriteTextures();

    // A texture of the sprite's whole image for drawing it about `pixelW` x `pixelH` pixels.
    Texture get(const Sprite& sprite, float pixelW, float pixelH);
    // The magenta square drawn for pictures that cannot be drawn.
    Texture placeholder();

    // Once per frame: resets the rasterising budget and drops old textures over the limit.
    void beginFrame();
    void clear();

    std::size_t textureCount() const;
    std::size_t rasterCount() const { return rasterCount_; }  // rasterisations so far
    void setByteLimit(std::size_t bytes) { byteLimit_ = bytes; }
    // Longest a frame may spend rasterising new sizes of sprites that already have one.
    void setFrameBudgetSeconds(double s) { frameBudget_ = s; }

    // Pixel size of a size step: the smallest step >= `pixels`.
    static int stepAtLeast(float pixels);
    // Frames in a row a size must be drawn before it gets its own raster.
    static constexpr int kStableFrames = 3;
    static constexpr std::size_t kExactPerFile = 6;

private:
    using Size = std::pair<int, int>;
    struct Raster {
        TexturePtr texture;
        int width = 0, height = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };
    struct Sighting {
        std::uint64_t lastFrame = 0;
        int frames = 0;
    };
    struct File {
        bool loaded = false, failed = false;
        std::string svg;
        float naturalW = 100, naturalH = 100;
        std::map<int, Raster> steps;  // by size step of the longer side
        std::map<Size, Raster> exact;
        std::map<Size, Sighting> sightings;
    };

    File& file(const std::string& path);
    bool rasterize(File& f, const std::string& path, int w, int h, Raster& out);
    Raster* stepRaster(File& f, const std::string& path, int wanted);
    Raster* exactRaster(File& f, const std::string& path, Size size);
    bool overBudget() const { return spentThisFrame_ >= frameBudget_; }
    void evict();
    Texture use(Raster& r);

    SDL_Renderer* renderer_;
    std::filesystem::path contentDir_;
    std::unordered_map<std::string, File> files_;
    TexturePtr placeholder_;
    std::uint64_t frame_ = 0;
    double spentThisFrame_ = 0;
    double frameBudget_ = 0.006;
    std::size_t bytes_ = 0;
    std::size_t byteLimit_ = std::size_t{256} << 20;
    std::size_t rasterCount_ = 0;
};

}  // namespace eng
