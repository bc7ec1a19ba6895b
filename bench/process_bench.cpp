// Figures only a whole process shows, each from a fresh process and printed beside its target:
//   - peak resident memory of the headless walkthrough (the game binary, scripted);
//   - peak resident memory of the same walkthrough drawn in the window on SDL's software
//     renderer (the dummy video driver when there is no display: the offscreen one would
//     bring a GL stack of its own);
//   - start-up to the first splash frame in the window, beside the bare time to read the
//     resource list's files and decode the pictures the splash draws;
//   - the whole process, from its start to its first frame in the window.
// Run: swingmere_process_bench [RUNS of each walkthrough, default 1]  (child modes are this
// program's own business)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/png.h"
#include "platform/sdl/sdl_platform.h"
#include "registry/my_assets.h"
#include "registry/resource_list.h"
#include "registry/settings.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kAssets = SWINGMERE_ASSET_ROOT;
const std::string kWalkthrough =
    std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/walkthrough.script";

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string freshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "swingmere-process-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

// The window on SDL's software renderer; with no display, an offscreen (or dummy) driver.
void useSoftwareWindow() {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(display && *display) && !(wayland && *wayland)) setenv("SDL_VIDEODRIVER", "dummy", 0);
}

// The recording platform a script needs, drawing every frame in an SDL window and taking its
// pictures from the window's platform, as the game in the window does.
class WindowScriptPlatform : public plat::RecordingPlatform {
  public:
    WindowScriptPlatform(plat::sdl::SdlPlatform& window, const std::string& dataDir)
        : RecordingPlatform(kAssets, dataDir), window_(window) {
        shareDecodedImages = false;
    }
    // Every fourth frame drawn, as the paced loop draws once per wake for up to four frames
    // due; the software renderer would otherwise take minutes over the walkthrough.
    void present(const plat::DisplayList& list) override {
        if (presents_++ % 4 == 0) window_.present(list);
    }
    plat::ImagePtr loadImage(const std::string& path) override { return window_.loadImage(path); }
    std::shared_ptr<const std::string> readImageFile(const std::string& path) override {
        return window_.readImageFile(path);
    }
    plat::ImagePtr decodeImage(const std::shared_ptr<const std::string>& bytes) override {
        return window_.decodeImage(bytes);
    }

  private:
    plat::sdl::SdlPlatform& window_;
    long presents_ = 0;
};

std::unique_ptr<plat::sdl::SdlPlatform> openWindow(const std::string& dataDir) {
    std::string error;
    plat::sdl::SdlOptions options{kAssets, dataDir, "en"};
    auto window = plat::sdl::SdlPlatform::create(options, error);
    if (!window) std::cerr << "process bench: " << error << '\n';
    return window;
}

// Child: the walkthrough in the window.
int windowWalk() {
    std::string dataDir = freshDataDir();
    auto window = openWindow(dataDir);
    if (!window) return 3;
    WindowScriptPlatform platform(*window, dataDir);
    std::string script, error;
    if (!app::checkScript(kWalkthrough, script, error)) {
        std::cerr << error << '\n';
        return 3;
    }
    auto engine = registry::startGame(platform);
    engine->seed(1);
    return app::runScript(*engine, platform, script, kWalkthrough, "/dev/null");
}

// Reads every file of the resource list as start-up does, and decodes the given pictures.
double bareMs(const std::vector<std::string>& splashFiles) {
    const std::string folder = kAssets + "/assets/graphics/1x/";
    auto t = Clock::now();
    size_t bytes = 0;
    std::vector<std::string> kept;
    for (const registry::ResourceEntry& entry : registry::resourceList())
        for (const registry::ResourceFile& file : entry.files()) {
            std::ifstream in(folder + file.name, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            kept.push_back(std::move(ss).str());
            bytes += kept.back().size();
        }
    for (const std::string& name : splashFiles) {
        std::ifstream in(folder + name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        auto img = plat::decodePng(ss.str());
        if (!img) std::cerr << "cannot decode " << name << '\n';
    }
    if (bytes == 0) std::cerr << "no files read\n";
    return msSince(t);
}

// The resource files whose pictures the frame shows.
std::vector<std::string> filesDrawn(eng::Engine& engine, const plat::DisplayList& list) {
    std::set<const plat::Image*> shown;
    for (const auto& item : list.items) {
        if (auto* img = std::get_if<plat::ImageItem>(&item.what)) shown.insert(img->image.get());
        if (auto* text = std::get_if<plat::TextItem>(&item.what)) shown.insert(text->image.get());
    }
    std::vector<std::string> files;
    for (const registry::ResourceEntry& entry : registry::resourceList())
        for (const registry::ResourceFile& file : entry.files())
            if (!file.text && engine.resourceMap().isDecoded(file.key) &&
                shown.count(engine.resourceMap().image(file.key).get()))
                files.push_back(file.name);
    return files;
}

// Child: start-up to the first splash frame in the window, `runs` times, then the bare time
// as often; prints "startup MS bare MS".
int windowStart(int runs) {
    std::string dataDir = freshDataDir();
    auto window = openWindow(dataDir);
    if (!window) return 3;
    std::vector<double> startUp, bare;
    std::vector<std::string> splash;
    for (int i = 0; i < runs; ++i) {
        auto t = Clock::now();
        auto engine = registry::startGame(*window, registry::loadSettings(*window));
        engine->frame();
        window->present(engine->displayList());
        startUp.push_back(msSince(t));
        if (engine->switcher().scene()->id() != registry::MyAssets::initSceneID) return 3;
        splash = filesDrawn(*engine, engine->displayList());
    }
    for (int i = 0; i < runs; ++i) bare.push_back(bareMs(splash));
    std::cout << "startup " << median(startUp) << " bare " << median(bare) << " pictures "
              << splash.size() << std::endl;
    return 0;
}

// Child: the window path as the game binary runs it, to its first frame; says so on stdout.
int firstFrame() {
    std::string dataDir = freshDataDir();
    auto window = openWindow(dataDir);
    if (!window) return 3;
    auto engine = registry::startGame(*window, registry::loadSettings(*window));
    engine->frame();
    window->present(engine->displayList());
    std::cout << "frame" << std::endl;
    return 0;
}

struct Child {
    int status = -1;
    double peakMiB = 0;
    double wallMs = 0;
    std::string out;
};

// Runs a program to its end; its peak resident memory from the kernel.
Child run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2];
    Child c;
    if (pipe(pipeFds) != 0) return c;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // the game's traces
    auto t = Clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return c;
    }
    char buf[256];
    ssize_t n;
    bool first = true;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) {
        if (first) c.wallMs = msSince(t);  // the first line out: the first frame
        first = false;
        c.out.append(buf, size_t(n));
    }
    close(pipeFds[0]);
    struct rusage usage {};
    wait4(pid, &c.status, 0, &usage);
    if (first) c.wallMs = msSince(t);
    c.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return c;
}

bool ok(const Child& c) {
    return WIFEXITED(c.status) && WEXITSTATUS(c.status) == 0;
}

std::string selfPath() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--window-walk") return useSoftwareWindow(), windowWalk();
    if (mode == "--window-start")
        return useSoftwareWindow(), windowStart(argc > 2 ? std::atoi(argv[2]) : 5);
    if (mode == "--first-frame") return useSoftwareWindow(), firstFrame();
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 1);
    const std::string self = selfPath();

    std::vector<double> headless, window;
    for (int i = 0; i < runs; ++i) {
        std::string dataDir = freshDataDir();
        Child h = run({SWINGMERE_BINARY, "--headless", "--script", kWalkthrough, "--dump",
                       "/dev/null", "--data-dir", dataDir});
        if (!ok(h)) std::cerr << "the headless walkthrough failed\n";
        headless.push_back(h.peakMiB);
        Child w = run({self, "--window-walk"});
        if (!ok(w)) std::cerr << "the window walkthrough failed\n";
        window.push_back(w.peakMiB);
    }
    const double h = *std::max_element(headless.begin(), headless.end());
    const double w = *std::max_element(window.begin(), window.end());
    std::printf("peak RSS, headless walkthrough:        %7.1f MiB   target <= 40 MB (%.1f MiB)\n",
                h, 40e6 / 1048576.0);
    std::printf(
        "peak RSS, window walkthrough (sw):     %7.1f MiB   target <= 2 x headless = %.1f MiB  "
        "(%.2f x)\n",
        w, 2 * h, w / h);

    Child s = run({self, "--window-start", "5"});
    double startUp = 0, bare = 0;
    int pictures = 0;
    if (!ok(s) || std::sscanf(s.out.c_str(), "startup %lf bare %lf pictures %d", &startUp, &bare,
                              &pictures) != 3)
        std::cerr << "the window start-up failed: " << s.out << '\n';
    std::printf(
        "start-up to the first splash frame:    %7.1f ms    target <= 1.2 x bare = %.1f ms  (%.2f "
        "x; "
        "bare: read the %d files, decode the splash's %d pictures: %.1f ms)\n",
        startUp, 1.2 * bare, bare > 0 ? startUp / bare : 0, 322, pictures, bare);

    std::vector<double> whole;
    for (int i = 0; i < 5; ++i) {
        Child f = run({self, "--first-frame"});
        if (!ok(f) || f.out.find("frame") == std::string::npos)
            std::cerr << "the first-frame run failed\n";
        whole.push_back(f.wallMs);
    }
    std::printf(
        "whole process to its first frame:      %7.1f ms    target <= 1.2 x bare + the window's "
        "opening (no figure of its own; shown beside the start-up)\n",
        median(whole));
    return 0;
}
