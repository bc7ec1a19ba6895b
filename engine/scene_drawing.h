#pragma once
// A scene's drawing: its layers back to front, each a background picture or its attached
// pictures, its actors in drawing order and the listeners tied to it; then the scene's own
// drawing over everything. An actor's picture is left out wholly off the stage.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resource_map.h"
#include "engine/scene_host.h"
#include "engine/value.h"
#include "platform/image.h"

namespace eng {

class Actor;
class Graphics;
class Scene;
class SceneListeners;

class SceneDrawing {
  public:
    // `actors`: the scene's live actors in creation order.
    SceneDrawing(Scene& scene, SceneHost& host, const std::vector<std::shared_ptr<Actor>>& actors,
                 SceneListeners& listeners)
        : scene_(scene), host_(host), actors_(actors), listeners_(listeners) {}

    void draw(Graphics& g);
    // An actor was created, recycled or moved to a layer: the drawing orders are made again
    // when next needed.
    void invalidateOrder() { layerOrderStale_ = true; }

    // Pictures attached to a layer until the scene ends.
    ObjectPtr attachPicture(plat::ImagePtr image, int layerId, double x, double y);
    void setPictureOpacity(const ObjectPtr& picture, double opacity);

  private:
    struct Picture {
        plat::ImagePtr image;
        int layer;
        double x, y;
        std::shared_ptr<double> opacity;
    };

    const std::vector<Actor*>& layerOrder(int layerId);
    void drawActor(Graphics& g, Actor& a);

    Scene& scene_;  // its layers, and whether it has ended
    SceneHost& host_;
    const std::vector<std::shared_ptr<Actor>>& actors_;
    SceneListeners& listeners_;
    std::vector<Picture> pictures_;
    // Each actor layer's live actors in drawing order, kept until an actor is created,
    // recycled or moved to a layer. A layer's list is taken whole as its drawing starts.
    std::unordered_map<int, std::shared_ptr<std::vector<Actor*>>> layerOrder_;
    bool layerOrderStale_ = true;
    // Per layer of the data: the background's picture entry and the drawer names, made once.
    std::vector<const ResourceMap::Entry*> backgroundPictures_;
    std::vector<std::string> backgroundDrawers_;
    bool backgroundsResolved_ = false;
};

}  // namespace eng
