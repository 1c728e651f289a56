#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/update/EnumUpdateStep.h"
#include "content/update/MetaInfo.h"
#include "content/update/UpdateCheckData.h"
#include "content/update/UpdateContent.h"
#include "core/paths/Error.h"
#include "engine/object/Ref.h"

namespace Kel {

class ResRelease;
class Unzip;
namespace FileHelper {
class FileCoper;
}

// Brings the content of the data folder up to the server's manifest: fetches "meta.json",
// downloads the changed and new files one at a time (resumable), checks each against the
// manifest's size and MD5, unpacks archives, moves the other files into place, deletes the
// files only the local manifest lists, and commits by moving the new manifest over the
// local one last. Every stage is announced on the cross-context bus; main thread only.
//
// Names from the manifests must be plain relative paths: any other fails the update before
// anything is fetched. A failed download or unpack is tried again after a growing pause, a
// bounded number of times; then "updateFailed" reports it and Retry() starts over.
class UpdateCenter {
 public:
  static constexpr int kDefaultMaxAttempts = 4;
  static constexpr float kDefaultFirstPauseSeconds = 1.0f;

  static UpdateCenter& Instance();
  static bool HasInstance();
  static void DestroyInstance();

  void InitUpdateCheckData(const std::string& url);
  void StartCheckUpdate();
  void DownloadMeta();
  // Null (with `error`) when the manifest at `path` cannot be read or names a path that
  // would leave the data folder.
  std::vector<MetaInfo::MetaDiff> GetDiffList(const std::string& path, std::shared_ptr<Error>* error = nullptr);
  void StartNextDownload();
  void DownloadFinish(UpdateContent* content, const std::string& filePath, const std::shared_ptr<Error>& error);
  void StartNextUnzip();
  void UnzipFinish(Unzip& unzip, const std::shared_ptr<Error>& error);
  void FileCoperFinish(FileHelper::FileCoper& coper, const std::shared_ptr<Error>& error);
  bool MoveMeta();
  void Retry();
  void SetState(EnumUpdateStep step) { m_curStep = step; }
  EnumUpdateStep State() const { return m_curStep; }
  void Add2UpdateList(std::shared_ptr<UpdateContent> content);
  std::string GetBaseMetaPath() const;
  const std::string& FullPathUpdateFolder() const { return m_fullPathUpdateFolder; }
  // Prepares the release of the packaged content (see ResRelease).
  ResRelease* InitResManifest(const std::string& oriPath);

  // Attempts per item, counting the first, and the pause before the second (doubling).
  void SetRetryPolicy(int maxAttempts, float firstPauseSeconds);

  UpdateCheckData* CheckData() { return m_ucd.get(); }
  int NextDownloadIndex() const { return m_nextDownloadIndex; }
  int DownloadFinishCnt() const { return m_downloadFinishCnt; }
  int NextUnzipIndex() const { return m_nextUnzipIndex; }
  int UnzipFinishCnt() const { return m_unzipFinishCnt; }
  ResRelease* GetResRelease() const;

  ~UpdateCenter();

 private:
  UpdateCenter();
  // The bookkeeping of a finished (or failed) download; true when the next one may start now.
  bool FinishDownloadStep(UpdateContent* content, const std::string& filePath, const std::shared_ptr<Error>& error);
  void OnFileDownloaded(UpdateContent* item, const std::string& path, const std::shared_ptr<Error>& error);
  void FinishUnpackStep(const std::shared_ptr<Error>& error);
  // Moves the new manifest over the local one and announces the end, or the failure.
  void Commit();
  void ReportFailure(const std::shared_ptr<Error>& error);
  void After(int attempt, void (UpdateCenter::*step)());
  void PublishDownloadCount();
  void PublishUnzipCount();

  std::unique_ptr<UpdateCheckData> m_ucd;
  EnumUpdateStep m_curStep = EnumUpdateStep::kCheckStep;
  int m_nextDownloadIndex = -1;
  int m_downloadFinishCnt = 0;
  int m_nextUnzipIndex = 0;
  int m_unzipFinishCnt = 0;
  UpdateContent* m_nextDownloadContent = nullptr;
  UpdateContent* m_nextUnzipContent = nullptr;
  std::string m_metaDownloadPath;
  std::map<std::string, UpdateContent*> downloadDic;
  eng::Ref<ResRelease> m_resRelease;
  std::string m_fullPathUpdateFolder;

  int m_maxAttempts = kDefaultMaxAttempts;
  float m_firstPause = kDefaultFirstPauseSeconds;
  bool m_commitPending = false;  // everything is in place; only the manifest move failed
  int m_downloadAttempts = 0;
  int m_unzipAttempts = 0;
  // Callbacks of jobs and pauses hold a weak copy; they do nothing once the center is gone.
  std::shared_ptr<UpdateCenter*> m_life;
};

}  // namespace Kel
