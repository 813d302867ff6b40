/*
 * Gives the game its way to the content: it loads by path or by type, at once or in a later phase,
 * and can check everything in one go. The work is passed on to `AssetLibrary` and `ContentFiles`.
 * Only waiting requests are kept here, in one list per run: `LoadAsync` queues them and
 * `FinishRequests` completes them in the input phase.
 */
#include "engine/content/content.h"

#include "engine/content/asset_library.h"
#include "engine/content/content_files.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct PendingRequests {
  struct Load {
    std::shared_ptr<AssetRequest> request;
    std::function<void()> run;
  };
  std::vector<Load> loads;

  PendingRequests() = default;
  // A copy would release the same requests when it is destroyed.
  PendingRequests(const PendingRequests&) = delete;
  PendingRequests& operator=(const PendingRequests&) = delete;
  /// A run that ends before its loads have run gives them up, so that nothing waits on them for ever: a waiter that
  /// the request holds, and that holds the request, is freed.
  ~PendingRequests() {
    for (const Load& load : loads) load.request->Release();
  }
};

void FinishRequests() {
  // The list is emptied first, so a load queued by a completion handler waits for the next input
  // phase.
  for (const auto& load : std::exchange(PerRun<PendingRequests>().loads, {})) load.run();
}
ENGINE_PHASE_HOOK(Phase::Input, 0, FinishRequests);

}  // namespace

void AssetRequest::Release() {
  released_ = true;
  result_ = nullptr;
  onCompleted.Clear();
}

Object& Content::Load(std::string_view path, const RefTarget& target) { return AssetLibrary::Get().Load(path, target); }

bool Content::Exists(std::string_view path, const RefTarget& target) {
  return AssetLibrary::Get().Locate(path, target).has_value();
}

std::shared_ptr<AssetRequest> Content::LoadAsync(std::string path, const RefTarget& target) {
  const auto request = std::make_shared<AssetRequest>();
  PerRun<PendingRequests>().loads.push_back({request, [request, path = std::move(path), target] {
                                               // Released while it waited: nothing is loaded and no
                                               // listener is told.
                                               if (request->IsReleased()) return;
                                               std::string error;
                                               try {
                                                 request->result_ = &Load(path, target);
                                               } catch (const DataError& failure) {
                                                 error = failure.what();
                                               }
                                               // Called after a failed load too, with the text of
                                               // the failure; on success the error is empty.
                                               request->Complete(error);
                                             }});
  return request;
}

std::vector<Ref<Asset>> Content::LoadAll(const TypeInfo& type, std::string_view subFolder) {
  AssetLibrary& library = AssetLibrary::Get();
  const std::string prefix = std::string(type.folder) + "/" + std::string(subFolder) + (subFolder.empty() ? "" : "/");
  std::vector<Ref<Asset>> all;
  for (const std::string& file : ListFiles(type.folder)) {
    // A table "a/b.yaml" holds the assets of the folder "a/b/".
    if (!file.starts_with(prefix.substr(0, prefix.size() - 1))) continue;
    for (const std::string& path : AssetLibrary::PathsIn(file)) {
      // The type is asked before loading, so assets of other types are not loaded for this.
      const bool wanted = path.starts_with(prefix) && (&type == &TypeOf<Asset>() || library.TypeAt(path).IsA(type));
      if (wanted) all.push_back(&library.LoadAt(path));
    }
  }
  std::ranges::sort(all, {}, [](const Ref<Asset>& asset) -> const std::string& { return asset->path(); });
  return all;
}

std::vector<std::string> Content::ListFiles(std::string_view folder) { return ContentFiles::Get().List(folder); }

std::string Content::ReadFile(std::string_view file) { return ContentFiles::Get().Read(file); }

const DataNode& Content::ParseFile(std::string_view file) { return ContentFiles::Get().Parse(file); }

void Content::Rescan() { ContentFiles::Get().Rescan(); }

std::vector<std::string> Content::CheckAll() {
  std::set<std::string_view> folders{"scenes"};
  for (const TypeInfo* type : TypeInfo::All()) {
    if (!type->folder.empty()) folders.insert(type->folder);
  }
  // A set, since one fault reached from several assets would otherwise be told several times.
  std::set<std::string> errors;
  const auto attempt = [&](const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& failure) {
      errors.insert(failure.what());
    }
  };
  AssetLibrary& library = AssetLibrary::Get();
  const bool wasLoadingAtOnce = std::exchange(library.loadsOnDemandAtOnce, true);
  for (const std::string_view folder : folders) {
    for (const std::string& file : ListFiles(folder)) {
      // The outer attempt catches a file that cannot be parsed; the inner one lets the other rows
      // go on after one fails.
      attempt([&] {
        for (const std::string& path : AssetLibrary::PathsIn(file)) attempt([&] { library.LoadAt(path); });
      });
    }
  }
  library.loadsOnDemandAtOnce = wasLoadingAtOnce;
  return {errors.begin(), errors.end()};
}

// Covers only what has been read so far in this run.
std::vector<std::string> Content::FilesUsing(const TypeInfo& type) {
  const auto& files = AssetLibrary::Get().FilesUsing(type);
  return {files.begin(), files.end()};
}

}  // namespace engine
