"""Writes a tar of many small members for the listing benchmark: COUNT files of a few bytes each,
spread over folders of 1000, each with its own modification time."""
import io
import sys
import tarfile

def main():
    path, count = sys.argv[1], int(sys.argv[2])
    base_time = 1_600_000_000
    with tarfile.open(path, "w", format=tarfile.GNU_FORMAT) as archive:
        for index in range(count):
            data = b"%d\n" % index
            info = tarfile.TarInfo("folder%04d/member-%07d.txt" % (index // 1000, index))
            info.size = len(data)
            info.mtime = base_time + index
            info.mode = 0o644
            archive.addfile(info, io.BytesIO(data))

if __name__ == "__main__":
    main()
