"""Writes the extraction benchmark's ZIP: COUNT deflated files of text-like content adding up to
TOTAL bytes, in 20 folders. The content is slices of one pool of words, so it compresses like text."""
import random
import sys
import zipfile

def word_pool(size):
    generator = random.Random(1)
    letters = "abcdefghijklmnopqrstuvwxyz"
    words = ["".join(generator.choice(letters) for _ in range(generator.randint(2, 11))) for _ in range(5000)]
    pool = []
    length = 0
    while length < size:
        word = generator.choice(words)
        pool.append(word)
        length += len(word) + 1
    return (" ".join(pool)).encode()[:size]

def main():
    path, count, total = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    each = total // count
    pool = word_pool(8 << 20)
    generator = random.Random(2)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=6) as archive:
        for index in range(count):
            start = generator.randrange(0, len(pool) - each)
            archive.writestr("folder%02d/file-%04d.txt" % (index % 20, index), pool[start:start + each])

if __name__ == "__main__":
    main()
