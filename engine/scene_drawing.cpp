/*
 * Emits a scene's drawing for one frame, back to front. draw() walks the layers by index: a
 * background layer takes its picture from tables filled on the first call, and another layer emits
 * its attached pictures, then its actors, then its listeners' drawing. Actor order comes from a
 * cache that invalidateOrder() marks stale and layerOrder() rebuilds on demand. Listeners run in
 * the midst of this and may recycle actors or end the scene, so both are checked before each
 * actor.
 */
#include "engine/scene_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics.h"
#include "engine/scene.h"
#include "platform/scale_mode.h"

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSpare = 1;  // a pixel to spare on every side

bool outsideStage(double left, double top, double right, double bottom) {
    return right < -kSpare || bottom < -kSpare || left > plat::kStageWidth + kSpare ||
           top > plat::kStageHeight + kSpare;
}

// True when a picture of w x h at (x, y), scaled and turned about its centre, cannot touch the
// stage.
bool pictureOffStage(double x, double y, double w, double h, double sx, double sy, double angle) {
    // Absolute values keep the extents positive under a negative scale. A quarter turn swaps them:
    // 100 x 40 at scale 1 has half sizes 50 and 20, which become ex = 20 and ey = 50.
    double hw = std::fabs(w * sx) / 2, hh = std::fabs(h * sy) / 2;
    double ex = hw, ey = hh;
    if (angle != 0) {
        double a = angle * kPi / 180.0;
        ex = hw * std::fabs(std::cos(a)) + hh * std::fabs(std::sin(a));
        ey = hw * std::fabs(std::sin(a)) + hh * std::fabs(std::cos(a));
    }
    // The centre comes from the unscaled size, as scaling leaves it in place: width 100 at x = 0
    // with scale 2 spans -50 to 150.
    double cx = x + w / 2, cy = y + h / 2;
    return outsideStage(cx - ex, cy - ey, cx + ex, cy + ey);
}

}  // namespace

const std::vector<Actor*>& SceneDrawing::layerOrder(int layerId) {
    if (layerOrderStale_) {
        layerOrder_.clear();
        for (const auto& l : scene_.data().layers)
            if (!l.isBackground) layerOrder_[l.id] = std::make_shared<std::vector<Actor*>>();
        for (const auto& a : actors_)
            if (a->live())
                if (auto it = layerOrder_.find(a->layer()); it != layerOrder_.end())
                    it->second->push_back(a.get());
        for (auto& [id, list] : layerOrder_)
            std::stable_sort(list->begin(), list->end(), [](const Actor* a, const Actor* b) {
                // Actors with equal drawOrder() keep the creation order of actors_, because the
                // sort is stable.
                return a->drawOrder() < b->drawOrder();
            });
        layerOrderStale_ = false;
    }
    static const std::vector<Actor*> none;
    auto it = layerOrder_.find(layerId);
    return it == layerOrder_.end() ? none : *it->second;
}

void SceneDrawing::drawActor(Graphics& g, Actor& a) {
    // Nobody sees a picture off the stage; its listeners still draw, unless they draw only
    // inside the actor's box and that is off the stage too.
    const Animation* anim = a.currentAnimation();
    // The cheap tests first: a bar slot scrolled out is passed over with no more than these.
    const bool boxOffStage = anim && a.drawsWithinItsBox &&
                             outsideStage(a.x(), a.y(), a.x() + anim->width, a.y() + anim->height);
    const bool offStage = anim && pictureOffStage(a.x(), a.y(), anim->width, anim->height,
                                                  a.scaleX(), a.scaleY(), a.angle());
    // Both tests must hold, since a scaled-up picture can reach the stage while its unscaled box
    // is off it. Without an animation both are false and the listeners still run.
    if (boxOffStage && offStage) return;
    if (anim && a.opacity() > 0 && !offStage) {
        if (std::optional<plat::ImageItem> img = actorFrame(a, a.x(), a.y())) {
            img->opacity = std::clamp(a.opacity(), 0.0, 1.0);
            g.emit(plat::Drawer{a.typeId(), a.typeName()}, std::move(*img));
        }
    }
    listeners_.drawActor(g, a);
}

void SceneDrawing::draw(Graphics& g) {
    const std::vector<LayerData>& layers = scene_.data().layers;
    // Both tables get an entry for each layer, null pictures included, so that the layer index
    // fits them; the layer list must not grow after the first draw.
    if (!backgroundsResolved_) {
        for (const auto& layer : layers) {
            backgroundPictures_.push_back(
                layer.isBackground
                    ? host_.resourceMap().entry(std::to_string(layer.backgroundId) + "-0.png")
                    : nullptr);
            backgroundDrawers_.push_back("background " + layer.name);
        }
        backgroundsResolved_ = true;
    }
    for (size_t li = 0; li < layers.size(); ++li) {
        const LayerData& layer = layers[li];
        if (layer.isBackground) {
            if (layer.hidden) continue;
            const Background* bg = host_.resourceData().background(layer.backgroundId);
            plat::ImageItem img;
            img.image = host_.resourceMap().image(backgroundPictures_[li]);
            if (!img.image) continue;
            img.srcW = img.image->width;
            img.srcH = img.image->height;
            // The whole picture is fitted to the size in the resource data: 1280 pixels across
            // with a background width of 640 draws at half width.
            img.w = bg ? bg->width : img.image->width;
            img.h = bg ? bg->height : img.image->height;
            g.emit(plat::Drawer{-1, backgroundDrawers_[li]}, std::move(img));
            continue;
        }
        for (const auto& p : pictures_) {
            if (p.layer != layer.id || !p.image) continue;
            plat::ImageItem img;
            img.image = p.image;
            img.srcW = img.w = p.image->width;
            img.srcH = img.h = p.image->height;
            img.x = p.x;
            img.y = p.y;
            img.opacity = std::clamp(*p.opacity, 0.0, 1.0);
            g.emit(plat::Drawer{-1, "picture"}, std::move(img));
        }
        // Taken whole: actors created or recycled while the layer draws change the next frame.
        layerOrder(layer.id);
        // Held as a shared_ptr, the list outlives a clearing of layerOrder_. An order made stale
        // by a listener here is rebuilt at the next actor layer, within the same frame.
        std::shared_ptr<std::vector<Actor*>> inLayer;
        if (auto it = layerOrder_.find(layer.id); it != layerOrder_.end()) inLayer = it->second;
        if (inLayer)
            for (Actor* a : *inLayer) {
                if (scene_.ended()) return;
                if (a->live()) drawActor(g, *a);
            }
        listeners_.drawLayer(g, layer.id);
    }
    // Scene-level drawing over everything.
    listeners_.drawScene(g);
}

ObjectPtr SceneDrawing::attachPicture(plat::ImagePtr image, int layerId, double x, double y) {
    // The shared opacity doubles as the picture's handle: setPictureOpacity() matches the pointer
    // itself, so an unknown or null handle changes nothing.
    auto opacity = std::make_shared<double>(1.0);
    pictures_.push_back({std::move(image), layerId, x, y, opacity});
    return opacity;
}

void SceneDrawing::setPictureOpacity(const ObjectPtr& picture, double opacity) {
    for (auto& p : pictures_)
        if (p.opacity == picture) *p.opacity = opacity;
}

}  // namespace eng
