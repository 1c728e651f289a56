#include "content/update/UpdateCenter.h"

#include <sys/stat.h>

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <functional>

#include "content/http/DownloadManager.h"
#include "content/http/HttpDataTask.h"
#include "content/http/HttpRequest.h"
#include "content/update/Md5.h"
#include "content/update/ResManifest.h"
#include "content/update/ResRelease.h"
#include "core/paths/SafePath.h"
#include "content/update/Unzip.h"
#include "content/update/UpdateDataEntity.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/paths/ErrorDomain.h"
#include "core/paths/FileHelper.h"
#include "core/paths/PathHelper.h"
#include "core/runloop/FileCoper.h"
#include "core/runloop/Runloop.h"
#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"
#include "engine/time/Routine.h"

namespace Kel {

namespace {

std::unique_ptr<UpdateCenter>& InstanceSlot() {
  static std::unique_ptr<UpdateCenter> instance;
  return instance;
}

std::shared_ptr<Error> UpdateError(const std::string& description) {
  auto error = std::make_shared<Error>(-1, description);
  error->SetDomain(ErrorDomain::Update);
  return error;
}

std::string Count(int done, int total) { return std::to_string(done) + "/" + std::to_string(total); }

std::string FloatText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string ErrorText(const std::shared_ptr<Error>& error) {
  if (!error) return "none";
  return "code: " + std::to_string(error->Code()) + ", desc: " + error->Description();
}

// The manifest's size as text: whole MiB, else whole KiB, else bytes, each with ".00".
std::string SizeText(int64_t total) {
  if (total / 1048576 != 0) return std::to_string(total / 1048576) + ".00M";
  if (total / 1024 != 0) return std::to_string(total / 1024) + ".00K";
  return std::to_string(total) + ".00B";
}

bool SameHash(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Empty when the file has the manifest's size and MD5; the reason otherwise. Any thread.
std::string CheckFile(const std::string& path, int64_t size, const std::string& hash) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return path + " is missing";
  if (size < 0 || info.st_size != size)
    return path + " has " + std::to_string(info.st_size) + " bytes, the manifest says " + std::to_string(size);
  const std::string actual = Md5::OfFile(path);
  if (actual.empty()) return path + " cannot be read";
  if (!SameHash(actual, hash)) return path + " has MD5 " + actual + ", the manifest says " + hash;
  return {};
}

// Runs a function on the main thread, through the run loop.
class MainThreadCall : public RunloopObserver {
 public:
  std::function<void()> fn;
  void Operate() override {
    if (fn) fn();
  }
  void Reset() override { fn = nullptr; }
};

// Checks the file on a pool worker; `done` gets the reason of a mismatch (empty when good)
// on the main thread.
void VerifyAsync(std::string path, int64_t size, std::string hash, std::function<void(const std::string&)> done) {
  Runloop::Instance();  // the worker reports back through it
  eng::Engine::Current().threadPool().Post([path = std::move(path), size, hash = std::move(hash),
                                            done = std::move(done)]() mutable {
    std::string failure = CheckFile(path, size, hash);
    auto call = Runloop::Create<MainThreadCall>();
    call->fn = [done = std::move(done), failure = std::move(failure)] { done(failure); };
    Runloop::Add(std::move(call));
  });
}

eng::Routine CallAfter(float seconds, std::weak_ptr<UpdateCenter*> life, void (UpdateCenter::*step)()) {
  co_await eng::WaitForSecondsRealtime(seconds);
  if (auto alive = life.lock()) ((**alive).*step)();
}

}  // namespace

UpdateCenter& UpdateCenter::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot.reset(new UpdateCenter());
  return *slot;
}

bool UpdateCenter::HasInstance() { return static_cast<bool>(InstanceSlot()); }

void UpdateCenter::DestroyInstance() { InstanceSlot().reset(); }

UpdateCenter::UpdateCenter() : m_life(std::make_shared<UpdateCenter*>(this)) {
  if (eng::Engine::HasCurrent()) {
    eng::GameObject* go = eng::GameObject::Create("resRelease");
    m_resRelease = eng::Ref<ResRelease>(go->AddComponent<ResRelease>());
  }
}

UpdateCenter::~UpdateCenter() {
  m_life.reset();
  if (m_resRelease && eng::Engine::HasCurrent()) eng::Object::Destroy(m_resRelease.get());
}

ResRelease* UpdateCenter::GetResRelease() const { return m_resRelease.get(); }

void UpdateCenter::SetRetryPolicy(int maxAttempts, float firstPauseSeconds) {
  m_maxAttempts = std::max(1, maxAttempts);
  m_firstPause = std::max(0.0f, firstPauseSeconds);
}

void UpdateCenter::InitUpdateCheckData(const std::string& url) {
  SetState(EnumUpdateStep::kCheckStep);
  m_ucd = std::make_unique<UpdateCheckData>(url);
  // A new update starts from scratch; callbacks of an earlier one are dropped.
  m_life = std::make_shared<UpdateCenter*>(this);
  m_nextDownloadIndex = -1;
  m_downloadFinishCnt = 0;
  m_nextUnzipIndex = 0;
  m_unzipFinishCnt = 0;
  m_nextDownloadContent = nullptr;
  m_nextUnzipContent = nullptr;
  m_metaDownloadPath.clear();
  downloadDic.clear();
  m_commitPending = false;
  m_downloadAttempts = 0;
  m_unzipAttempts = 0;
}

std::string UpdateCenter::GetBaseMetaPath() const { return m_ucd ? m_ucd->GetMetaBasePath() : std::string(); }

void UpdateCenter::Add2UpdateList(std::shared_ptr<UpdateContent> content) {
  if (m_ucd && content) m_ucd->GetUpdateContentList().push_back(std::move(content));
}

void UpdateCenter::StartCheckUpdate() {
  if (!m_ucd) return;
  auto task = HttpDataTask::Create();
  std::weak_ptr<UpdateCenter*> life = m_life;
  task->SetOnTaskFinishCallback([life](HttpDataTask&, const std::optional<std::string>&,
                                       const std::shared_ptr<Error>& error) {
    if (life.expired()) return;
    CrossCtxEvtManager::PubEvt("checkUpdateFinish", std::any(std::string(error ? "拉取meta.json失败" : "")));
  });
  task->Start(std::make_shared<HttpRequest>(m_ucd->GetUpdateUrl()));
}

void UpdateCenter::DownloadMeta() {
  if (!m_ucd) return;
  const std::string folder = PathHelper::DownloadPath();
  if (!FileHelper::IsFolderExits(folder)) FileHelper::CreateNewFolder(folder);
  const std::string target = folder + "meta.json";
  if (FileHelper::IsFileExist(target)) FileHelper::DeleteFileSync(target);
  // The manifest is fetched afresh: a partial one left by an interrupted check would be
  // resumed into this one (same length, old bytes then new ones), which never reads.
  const std::string partial = target + ".download";
  if (FileHelper::IsFileExist(partial)) FileHelper::DeleteFileSync(partial);

  DownloadManager* manager = DownloadManager::Instance();
  if (!manager) {
    ReportFailure(UpdateError("no download manager"));
    return;
  }
  std::weak_ptr<UpdateCenter*> life = m_life;
  manager->StartDownLoad(
      m_ucd->GetUpdateUrl(), target, [this, life, target](HttpDownloadTask&, const std::shared_ptr<Error>& error) {
        if (life.expired()) return;
        if (error) {
          eng::Console::Warning("Error: " + ErrorText(error));
          CrossCtxEvtManager::PubEvt("metaDownloadFinish", std::any(UpdateDataEntity{"", error}));
          return;
        }
        m_metaDownloadPath = target;
        std::shared_ptr<Error> diffError;
        const std::vector<MetaInfo::MetaDiff> diffs = GetDiffList(target, &diffError);
        if (diffError) {
          Log::Error("UpdateCenter: ", diffError->Description());
          CrossCtxEvtManager::PubEvt("metaDownloadFinish", std::any(UpdateDataEntity{"", diffError}));
          return;
        }
        int64_t total = 0;
        std::vector<std::shared_ptr<UpdateContent>> contents;
        for (const MetaInfo::MetaDiff& diff : diffs) {
          auto content = std::make_shared<UpdateContent>();
          content->GetResult(diff);
          // A file to fetch must say how big it is: its download is checked against it.
          if (content->State() != -1 && content->FileSize() < 0) {
            auto sizeError = UpdateError("the server manifest gives no valid size for " + diff.url + ": \"" +
                                         diff.size + "\"");
            Log::Error("UpdateCenter: ", sizeError->Description());
            CrossCtxEvtManager::PubEvt("metaDownloadFinish", std::any(UpdateDataEntity{"", sizeError}));
            return;
          }
          total += std::max<int64_t>(content->FileSize(), 0);
          contents.push_back(std::move(content));
        }
        for (auto& content : contents) Add2UpdateList(std::move(content));
        const std::string sizeText = SizeText(total);
        eng::Console::Warning("DownLoadFinishMeta: " + sizeText);
        CrossCtxEvtManager::PubEvt("metaDownloadFinish", std::any(UpdateDataEntity{sizeText, nullptr}));
      });
}

std::vector<MetaInfo::MetaDiff> UpdateCenter::GetDiffList(const std::string& path, std::shared_ptr<Error>* error) {
  SetState(EnumUpdateStep::kGetDiff);
  ResManifest server;
  // An unreadable server manifest must not read as "no files": that would delete them all.
  if (!server.Parse(path)) {
    if (error) *error = UpdateError("cannot read the server manifest " + path);
    return {};
  }
  ResManifest local;
  const std::string localPath = PathHelper::DataPath() + "meta.json";
  if (FileHelper::IsFileExist(localPath)) local.Parse(localPath);
  else local.Parse(PathHelper::AppContentPath() + "meta.json");

  std::vector<MetaInfo::MetaDiff> diffs = ResManifest::CloudDiffWithLocal(server, local);
  for (const MetaInfo::MetaDiff& diff : diffs) {
    if (!SafePath::IsConfinedRelative(diff.url)) {
      if (error) *error = UpdateError("manifest path \"" + diff.url + "\" would leave the data folder");
      return {};
    }
  }
  return diffs;
}

void UpdateCenter::PublishDownloadCount() {
  CrossCtxEvtManager::PubEvt("downloadSingleProgress", std::any(Count(m_downloadFinishCnt, m_ucd->Count())));
}

void UpdateCenter::PublishUnzipCount() {
  CrossCtxEvtManager::PubEvt("keepUnzip", std::any(Count(m_unzipFinishCnt, m_ucd->Count())));
}

void UpdateCenter::StartNextDownload() {
  if (!m_ucd) return;
  // Items that need no transfer are settled here in a loop, not by recursion.
  while (true) {
    PublishDownloadCount();
    SetState(EnumUpdateStep::kDownloadStep);
    ++m_nextDownloadIndex;
    UpdateContent* item = m_ucd->GetUpdateContentByIndex(m_nextDownloadIndex);
    if (!item) return;
    m_nextDownloadContent = item;

    if (item->State() == -1) {
      item->SetFullFilePath("");
      if (!FinishDownloadStep(nullptr, "", nullptr)) return;
      continue;
    }

    const std::string folder = PathHelper::DownloadPath();
    item->SetDownloadDir(folder);
    item->SetFullFilePath(folder + item->Url());
    const std::string dir = folder + item->Dir();
    if (!FileHelper::IsFolderExits(dir)) FileHelper::CreateNewFolder(dir);

    const std::shared_ptr<UpdateContent> keep = m_ucd->GetUpdateContentList()[static_cast<size_t>(m_nextDownloadIndex)];
    std::weak_ptr<UpdateCenter*> life = m_life;
    const std::string fullPath = item->FullFilePath();
    if (FileHelper::IsFileExist(fullPath)) {
      // Left by an earlier run; it counts only when it is the file the manifest names.
      VerifyAsync(fullPath, item->FileSize(), item->Hash(), [this, life, keep, fullPath](const std::string& failure) {
        if (life.expired()) return;
        if (failure.empty()) {
          const bool next = FinishDownloadStep(nullptr, fullPath, nullptr);
          CrossCtxEvtManager::PubEvt("keepDownload", std::any(1));
          if (next) StartNextDownload();
          return;
        }
        Log::Warn("UpdateCenter: fetching again, ", failure);
        FileHelper::DeleteFileSync(fullPath);
        --m_nextDownloadIndex;
        StartNextDownload();
      });
      return;
    }

    downloadDic[fullPath] = item;
    DownloadManager* manager = DownloadManager::Instance();
    if (!manager) {
      ReportFailure(UpdateError("no download manager"));
      return;
    }
    manager->StartDownLoad(
        m_ucd->GetMetaBasePath() + HttpURL::PercentEncode(item->Url(), "/"), fullPath,
        [this, life, keep](HttpDownloadTask& task, const std::shared_ptr<Error>& error) {
          if (life.expired()) return;
          OnFileDownloaded(keep.get(), task.SavePath(), error);
        },
        [this, life](HttpDownloadTask&, int64_t cur, int64_t total) {
          if (life.expired() || total <= 0) return;
          const float fraction = static_cast<float>(cur) / static_cast<float>(total);
          const float rounded = std::nearbyint(fraction * 100.0f) / 100.0f;
          if (m_nextDownloadContent) {
            m_nextDownloadContent->SetProgress(rounded);
            CrossCtxEvtManager::PubEvt("keepDownload", std::any(rounded));
          }
        });
    return;
  }
}

void UpdateCenter::OnFileDownloaded(UpdateContent* item, const std::string& path, const std::shared_ptr<Error>& error) {
  if (error) {
    DownloadFinish(nullptr, path, error);
    return;
  }
  std::weak_ptr<UpdateCenter*> life = m_life;
  VerifyAsync(path, item->FileSize(), item->Hash(), [this, life, path](const std::string& failure) {
    if (life.expired()) return;
    if (failure.empty()) {
      DownloadFinish(nullptr, path, nullptr);
      return;
    }
    // Not the file the manifest names: it goes, and the download is tried again.
    FileHelper::DeleteFileSync(path);
    DownloadFinish(nullptr, path, UpdateError(failure));
  });
}

void UpdateCenter::DownloadFinish(UpdateContent* content, const std::string& filePath,
                                  const std::shared_ptr<Error>& error) {
  if (FinishDownloadStep(content, filePath, error)) StartNextDownload();
}

bool UpdateCenter::FinishDownloadStep(UpdateContent* /*content*/, const std::string& filePath,
                                      const std::shared_ptr<Error>& error) {
  const bool last = m_ucd->IsLast(m_nextDownloadIndex);
  bool allDone = false;
  if (error) {
    --m_nextDownloadIndex;  // the same item comes again
    ++m_downloadAttempts;
  } else {
    m_downloadAttempts = 0;
    ++m_downloadFinishCnt;
    allDone = last && m_downloadFinishCnt == m_ucd->Count();
  }
  if (!filePath.empty())
    if (auto it = downloadDic.find(filePath); it != downloadDic.end()) m_nextDownloadContent = it->second;
  PublishDownloadCount();

  if (error) {
    Log::Warn("UpdateCenter: download failed (attempt ", m_downloadAttempts, "): ", ErrorText(error));
    if (m_downloadAttempts >= m_maxAttempts) ReportFailure(error);
    else After(m_downloadAttempts, &UpdateCenter::StartNextDownload);
    return false;
  }
  if (allDone) {
    CrossCtxEvtManager::PubNoArgEvt("startUnzip");
    StartNextUnzip();
    return false;
  }
  return true;
}

void UpdateCenter::StartNextUnzip() {
  if (!m_ucd) return;
  PublishUnzipCount();
  SetState(EnumUpdateStep::kUnzipStep);
  UpdateContent* item = m_ucd->GetUpdateContentByIndex(m_nextUnzipIndex);
  if (!item) return;
  m_nextUnzipContent = item;
  std::weak_ptr<UpdateCenter*> life = m_life;
  const std::string dataPath = PathHelper::DataPath();
  if (item->State() != -1 && item->IsZip()) {
    auto unzip = Unzip::Create(item->FullFilePath(), dataPath + item->Dir());
    unzip->Start(
        "meta.json",
        [this, life](Unzip& job, const std::shared_ptr<Error>& error) {
          if (!life.expired()) UnzipFinish(job, error);
        },
        nullptr);
    return;
  }
  auto coper = FileHelper::FileCoper::Create(item->FullFilePath(), dataPath + item->Url(), item->State());
  coper->Start("meta.json", [this, life](FileHelper::FileCoper& job, const std::shared_ptr<Error>& error) {
    if (!life.expired()) FileCoperFinish(job, error);
  });
}

void UpdateCenter::UnzipFinish(Unzip& /*unzip*/, const std::shared_ptr<Error>& error) {
  eng::Console::Warning("UnzipFinish");
  FinishUnpackStep(error);
}

void UpdateCenter::FileCoperFinish(FileHelper::FileCoper& /*coper*/, const std::shared_ptr<Error>& error) {
  FinishUnpackStep(error);
}

void UpdateCenter::FinishUnpackStep(const std::shared_ptr<Error>& error) {
  const bool last = m_ucd->IsLast(m_nextUnzipIndex);
  bool finished = false;
  if (error) {
    ++m_unzipAttempts;
  } else {
    // Only finished items count, so the progress never passes the list.
    m_unzipAttempts = 0;
    ++m_unzipFinishCnt;
    ++m_nextUnzipIndex;
    finished = last;
  }
  PublishUnzipCount();
  const float fraction = m_ucd->Count() > 0 ? static_cast<float>(m_unzipFinishCnt) / m_ucd->Count() : 1.0f;
  eng::Console::Warning(FloatText(fraction));
  CrossCtxEvtManager::PubEvt("unzipSingleProgress", std::any(fraction));

  if (finished) {
    Commit();
    return;
  }
  if (error) {
    Log::Warn("UpdateCenter: unpacking failed (attempt ", m_unzipAttempts, "): ", ErrorText(error));
    if (m_unzipAttempts >= m_maxAttempts) ReportFailure(error);
    else After(m_unzipAttempts, &UpdateCenter::StartNextUnzip);
    return;
  }
  StartNextUnzip();
}

void UpdateCenter::Commit() {
  const bool moved = MoveMeta();
  eng::Console::Warning(std::string("最终") + (moved ? "True" : "False"));
  m_commitPending = !moved;
  if (moved) CrossCtxEvtManager::PubNoArgEvt("unzipFinish");
  else ReportFailure(UpdateError("cannot commit the manifest " + m_metaDownloadPath));
}

bool UpdateCenter::MoveMeta() {
  const std::string dest = PathHelper::DataPath() + "meta.json";
  const bool exists = !m_metaDownloadPath.empty() && FileHelper::IsFileExist(m_metaDownloadPath);
  eng::Console::Warning(std::string("exist:") + (exists ? "True" : "False") + " 移动meta: " + m_metaDownloadPath +
                        " -> " + dest);
  if (!exists) return false;
  return FileHelper::MoveFileSync(m_metaDownloadPath, dest);
}

void UpdateCenter::ReportFailure(const std::shared_ptr<Error>& error) {
  Log::Error("UpdateCenter: update failed: ", ErrorText(error));
  CrossCtxEvtManager::PubEvt("updateFailed", std::any(UpdateDataEntity{"", error}));
}

void UpdateCenter::After(int attempt, void (UpdateCenter::*step)()) {
  const float pause = m_firstPause * std::pow(2.0f, static_cast<float>(attempt - 1));
  eng::Engine::Current().StartRoutine(CallAfter(pause, m_life, step));
}

void UpdateCenter::Retry() {
  m_downloadAttempts = 0;
  m_unzipAttempts = 0;
  switch (m_curStep) {
    case EnumUpdateStep::kCheckStep: StartCheckUpdate(); break;
    case EnumUpdateStep::kDownloadStep: StartNextDownload(); break;
    case EnumUpdateStep::kUnzipStep:
      if (m_commitPending) Commit();
      else StartNextUnzip();
      break;
    default: break;
  }
}

ResRelease* UpdateCenter::InitResManifest(const std::string& oriPath) {
  ResRelease* release = m_resRelease.get();
  if (!release) return nullptr;
  ResManifest packaged;
  packaged.Parse(oriPath + "meta.json");
  const std::string localPath = PathHelper::DataPath() + "meta.json";
  if (FileHelper::IsFileExist(localPath)) {
    ResManifest local;
    local.Parse(localPath);
    eng::Console::Warning("AppCodeVersion: " + std::to_string(packaged.AppVersionCode()));
    eng::Console::Warning("AppWriteCodeVersion: " + std::to_string(local.AppVersionCode()));
    if (packaged.AppVersionCode() == local.AppVersionCode()) return release;
    if (!m_fullPathUpdateFolder.empty() && FileHelper::IsFolderExits(m_fullPathUpdateFolder))
      FileHelper::ClearDirectory(m_fullPathUpdateFolder);
    FileHelper::DeleteFileSync(localPath);
  }
  release->AddReleaseDic(packaged.AllResMd5());
  release->InitFileReleasePath(oriPath);
  release->InitFileMD5(oriPath + "meta.json");
  return release;
}

}  // namespace Kel
