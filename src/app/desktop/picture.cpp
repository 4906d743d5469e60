/*
 * Moves pictures between memory and PNG files with SDL_image, using SDL surfaces as the
 * go-between. Writing wraps the caller's pixels in a temporary surface; reading decodes to a
 * surface, converts that to RGB24 and copies it into a new picture. Failure comes back as false
 * with a message, or as an empty optional.
 */
#include "app/desktop/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace saga::desktop {

bool write_png(const std::string& path, const Picture& picture, std::string& error) {
    // SDL reads height * width * 3 bytes through a bare pointer, so the buffer must match exactly:
    // 4 by 2 needs 24 bytes.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
        error = "the picture has no pixels";
        return false;
    }
    // The surface only borrows the pixels; SDL_image does not change them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgb.data()), picture.width,
                                                              picture.height, 24, picture.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) error = IMG_GetError();
    return rc == 0;
}

std::optional<Picture> read_png(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    // The check puts the stream back where it was, so the load below starts at the signature.
    if (!IMG_isPNG(file)) {
        SDL_RWclose(file);
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadPNG_RW(file);
    SDL_RWclose(file);
    if (!loaded) return std::nullopt;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return std::nullopt;
    Picture pic{rgb->w, rgb->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgb->w) * rgb->h * 3)};
    // Surface rows may be padded: 5 pixels take 15 bytes but may have a pitch of 16.
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&pic.rgb[static_cast<std::size_t>(y) * rgb->w * 3], static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch,
                    static_cast<std::size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return pic;
}

}  // namespace saga::desktop
