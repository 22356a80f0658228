#!/usr/bin/env python3
"""A model of CMS's italy_yaml loader and Batch task type taking a task folder, written from
CMS's source (commit c3659b81; cmscontrib/loaders/italy_yaml.py unless said otherwise):

    cms.py <task folder> <accepted solution> [<wrong solution>...]

The folder as the loader reads it: task.yaml with name and title (420-421), a time and a
memory limit (584-587; without them CMS runs a submission unlimited), infile and outfile
"" for standard input and output (591-592: else input.txt and output.txt), score_type and
score_type_parameters taken with n_input (649-652), public_testcases a string of 0-based
indices (853-860); one of statement/ or testo/, holding the primary language's PDF
(442-490); input/input<i>.txt and output/output<i>.txt for i below n_input (833-843), and
no other test file, which the loader would never read; check/checker, an executable, the
comparator (634-646), no grader, manager or output-only key to make it other than Batch
(597-811). Then each solution, compiled here, run on every input on standard input, and
its output judged as CMS's trusted step does (cms/grading/steps/trusted.py 53-199): the
checker run as ./checker input.txt correct_output.txt user_output.txt in a folder of its
own, with the worker's environment; it must exit 0 with a score on its first standard
output line and the message on standard error's first. Under GroupMin the task's score is
the least test score times the group's points. The accepted solution must score 100 and
each wrong one less. Prints each fault; exits 1 when there is one.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import yaml
except ImportError:
    print("skipped: no Python yaml module (Debian's python3-yaml)")
    sys.exit(77)

LANGUAGE_NAMES = {"en": "english", "ru": "russian", "it": "italian"}  # cmscontrib/loaders/base_loader.py
faults = []


def fault(text):
    print("CMS: " + text, file=sys.stderr)
    faults.append(text)


def load_task(task):
    path = os.path.join(task, "task.yaml")
    if not os.path.isfile(path):
        fault("no task.yaml")
        return None
    with open(path, encoding="utf-8") as stream:
        conf = yaml.safe_load(stream)
    for key, alias in (("name", "nome_breve"), ("title", "nome")):
        if not isinstance(conf.get(key, conf.get(alias)), str):
            fault(f"task.yaml has no {key}: the loader stops (KeyError)")
    for key, alias in (("time_limit", "timeout"), ("memory_limit", "memlimit")):
        value = conf.get(key, conf.get(alias))
        if not isinstance(value, (int, float)) or value <= 0:
            fault(f"task.yaml has no {key}: a submission would run without that limit")
    for key in ("infile", "outfile"):
        if conf.get(key) != "":
            fault(f"task.yaml's {key} is not \"\": the submission would use {conf.get(key, key[:-4] + 'put.txt')!r}")
    for key in ("output_only", "output_only_testcases", "output_optional_testcases"):
        if conf.get(key):
            fault(f"task.yaml sets {key}: not a Batch task")
    if not all(key in conf for key in ("score_type", "score_type_parameters", "n_input")):
        fault("score_type, score_type_parameters and n_input are not all given: the loader falls back to Sum")
    public = conf.get("public_testcases", "")
    if public is not None and not isinstance(public, str):
        fault(f"public_testcases {public!r} is no string: the loader splits it on commas")
    return conf


def check_statements(task, conf):
    folders = [f for f in ("statement", "testo") if os.path.isdir(os.path.join(task, f))]
    if len(folders) != 1:
        fault(f"{len(folders)} statement folders: the loader wants exactly one of statement/ and testo/")
        return
    primary = conf.get("primary_language", "it")
    folder = os.path.join(task, folders[0])
    pdf = os.path.join(folder, LANGUAGE_NAMES.get(primary, primary) + ".pdf")
    if not os.path.isfile(pdf):
        pdf = os.path.join(folder, folders[0] + ".pdf")
    if not os.path.isfile(pdf):
        fault(f"no statement for the primary language {primary}")
        return
    with open(pdf, "rb") as stream:
        if stream.read(5) != b"%PDF-":
            fault(f"{pdf} is no PDF")


def tests(task, conf):
    count = conf.get("n_input")
    if not isinstance(count, int) or count <= 0:
        fault(f"n_input {count!r}: no tests")
        return []
    pairs = []
    for i in range(count):
        pair = (os.path.join(task, "input", f"input{i}.txt"), os.path.join(task, "output", f"output{i}.txt"))
        for file in pair:
            if not os.path.isfile(file):
                fault(f"no {os.path.relpath(file, task)}: the loader stops")
        pairs.append(pair)
    for folder, prefix in (("input", "input"), ("output", "output")):
        for file in os.listdir(os.path.join(task, folder)) if os.path.isdir(os.path.join(task, folder)) else []:
            match = re.fullmatch(prefix + r"(\d+)\.txt", file)
            if not match or int(match.group(1)) >= count or match.group(1) != str(int(match.group(1))):
                fault(f"{folder}/{file} is never read: tests are {prefix}0.txt to {prefix}{count - 1}.txt")
    if isinstance(conf.get("public_testcases"), str) and conf["public_testcases"] not in ("", "all"):
        for index in conf["public_testcases"].split(","):
            if not index.strip().isdigit() or int(index) >= count:
                fault(f"public test {index!r} is no test")
    return pairs


def check_task_type(task):
    checker = os.path.join(task, "check", "checker")
    if not (os.path.isfile(checker) and os.access(checker, os.X_OK)):
        fault("no executable check/checker: the output would be compared by diff")
    for manager in ("check/manager", "cor/manager"):
        if os.path.exists(os.path.join(task, manager)):
            fault(f"{manager} makes the task Communication")
    sol = os.path.join(task, "sol")
    if os.path.isdir(sol) and any(f.startswith(("grader", "stub")) for f in os.listdir(sol)):
        fault("sol/ has a grader or stub: not a plain Batch task")


def score(task, conf, pairs, program, scratch, run_under):
    """The task's score of one program, as the Batch task type and GroupMin give it."""
    scores = []
    for input_file, answer in pairs:
        with open(input_file, "rb") as stdin:
            run = subprocess.run([program], stdin=stdin, capture_output=True, timeout=60)
        if run.returncode != 0:
            scores.append(0.0)
            continue
        box = tempfile.mkdtemp(dir=scratch)
        shutil.copy(input_file, os.path.join(box, "input.txt"))
        shutil.copy(answer, os.path.join(box, "correct_output.txt"))
        with open(os.path.join(box, "user_output.txt"), "wb") as stream:
            stream.write(run.stdout)
        shutil.copy(os.path.join(task, "check", "checker"), os.path.join(box, "checker"))
        check = subprocess.run(run_under + ["./checker", "input.txt", "correct_output.txt", "user_output.txt"],
                               cwd=box, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        if check.returncode != 0:
            fault(f"the checker exits {check.returncode} on {os.path.basename(input_file)}: the evaluation fails")
            return None
        lines = check.stdout.decode("utf-8").splitlines()
        try:
            value = float(lines[0].strip())
        except (IndexError, ValueError):
            fault(f"the checker writes no score on {os.path.basename(input_file)}")
            return None
        check.stderr.decode("utf-8")  # the message must be UTF-8 (trusted.py 103-108)
        scores.append(value)
    if conf.get("score_type") == "GroupMin":
        return sum(points * min(scores[start:start + count]) for points, count, start in groups(conf))
    return sum(scores) * float(conf.get("score_type_parameters", 0))


def groups(conf):
    start = 0
    for points, count in conf["score_type_parameters"]:
        yield points, count, start
        start += count


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    task, accepted, wrong = sys.argv[1], sys.argv[2], sys.argv[3:]
    run_under = [word for word in os.environ.get("RUN_UNDER", "").split("|") if word]
    conf = load_task(task)
    if conf is None:
        return 1
    check_statements(task, conf)
    pairs = tests(task, conf)
    check_task_type(task)
    if conf.get("score_type") == "GroupMin":
        if sum(points for points, count in conf["score_type_parameters"]) != 100 or \
                sum(count for points, count in conf["score_type_parameters"]) != conf.get("n_input"):
            fault("GroupMin's groups do not make 100 points of every test")
    if faults:
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        for source, expect_full in [(accepted, True)] + [(w, False) for w in wrong]:
            program = os.path.join(scratch, os.path.basename(source) + ".run")
            subprocess.run(["g++", "-std=gnu++20", "-O2", "-o", program, source], check=True)
            value = score(task, conf, pairs, program, scratch, run_under)
            if value is None:
                continue
            if expect_full and abs(value - 100) > 1e-9:
                fault(f"{os.path.basename(source)}, the accepted solution, scores {value}")
            if not expect_full and value >= 100:
                fault(f"{os.path.basename(source)}, a wrong solution, scores {value}")
    print(f"CMS: {len(pairs)} tests, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
