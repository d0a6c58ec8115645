#pragma once

#include "display/image.hpp"
#include "flow/map/map.hpp"

#include <optional>

namespace lumora {

class ImageFactory;
class PictureStream;
struct Viewport;

/// A map's background: square pictures as wide as the screen, stacked upwards from the origin. Of a long
/// map only the pictures near the screen are held: those ahead in the direction of travel are read before
/// they come into sight, those left behind are let go, and a preview shows where one has not come yet.
class MapScenery : public Node {
public:
    static constexpr double PICTURE_SIZE = 1536;

    MapScenery(const ImageFactory& images, const Viewport& viewport, Map::Place place, int firstPicture,
               int count);
    /// Lets go of every streamed picture: the screen that follows a map shows none of them.
    ~MapScenery() override;
    MapScenery(const MapScenery&) = delete;
    MapScenery& operator=(const MapScenery&) = delete;

    /// Asks for the pictures that its place now calls for; to be called whenever it moves. Its parent lies
    /// on the design space.
    void follow();

    /// Where the bottom of `pictures` of them stands while the content stands at `contentY`: they move more
    /// slowly than the content, so that they span exactly its scroll range.
    [[nodiscard]] static double parallaxY(const Viewport& viewport, int pictures, double contentHeight,
                                          double contentY);
    /// Which of `count` pictures, stacked upwards from height 0, to hold while the screen shows heights `low`
    /// to `high` of them and travels by `direction` (above 0 upwards, 0 at rest): those in sight and those
    /// that it is coming to, nearest first.
    [[nodiscard]] static std::vector<int> wanted(double low, double high, double direction, int count);

private:
    struct Picture {
        std::string name;
        Handle<Image> shown;
        Handle<Image> preview;
    };

    void showWhatHasCome();

    PictureStream& stream_;
    const Viewport& viewport_;
    std::vector<Picture> pictures_;
    std::optional<double> lastLow_;
    double direction_ = 0;
};

} // namespace lumora
